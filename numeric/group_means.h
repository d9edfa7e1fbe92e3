#pragma once
// Tests on the means and variances of groups given by their summary data
// (mean, variance, number of observations): the one-way analysis of
// variance, Welch's test of two means with unequal variances, and
// Bartlett's test of equal variances.

#include <span>

#include "numeric/status.h"

struct GroupSummary {
  long double mean = 0;
  long double variance = 0;  // the sample variance, >= 0
  long double n = 0;         // observations, >= 0
};

struct AnovaResult {
  long double between = 0;  // between-groups mean square
  long double within = 0;   // within-groups mean square
  long double f = 0;
  long double p = 1;        // P(F(df1, df2) >= f)
  long df1 = 0, df2 = 0;
};

// The one-way analysis of variance of the groups (at least 2). The
// between-groups sum of squares is summed as n (mean - grand mean)^2,
// which equals the textbook n mean^2 - (n mean)^2 / N without its
// cancellation. Equal means give F = 0 and p = 1. kMainNotComputed (and
// `result` untouched) when N <= k, where the within-groups mean square has
// no degrees of freedom, or when that mean square is 0.
NumericStatus OneWayAnova(std::span<const GroupSummary> groups, AnovaResult& result);

struct WelchResult {
  long double t = 0;   // |mean1 - mean2| / sqrt(v1/n1 + v2/n2)
  long double df = 0;  // Satterthwaite's degrees of freedom
  long double p = 1;   // two-sided, on the integer part of df
  long double p_fractional = 1;  // two-sided, on df itself (as R's t.test)
};

// Welch's test of two means (B. L. Welch, Biometrika 34 (1947) 28-35) with
// Satterthwaite's degrees of freedom (Biometrics Bulletin 2 (1946) 110-114).
// The probability is that of t^2 on F(1, trunc(df)); p_fractional that of
// t on Student's t with the fractional df. kMainNotComputed when a
// group has fewer than 2 observations or both variances are 0.
NumericStatus WelchTest(const GroupSummary& first, const GroupSummary& second, WelchResult& result);

struct BartlettResult {
  long double chi_square = 0;
  long df = 0;
  long double p = 1;
};

// Bartlett's test of the equality of the groups' variances (M. S. Bartlett,
// Proc. R. Soc. Lond. A 160 (1937) 268-282; Snedecor and Cochran,
// Statistical Methods, 8th ed., 1989, 13.14):
//   X^2 = [(N - k) ln s^2 - sum (n - 1) ln v] / [1 + (sum 1/(n - 1) - 1/(N - k)) / (3 (k - 1))]
// with s^2 the pooled variance, on k - 1 degrees of freedom.
// kMainNotComputed when a group has fewer than 2 observations or a variance
// of 0.
NumericStatus BartlettTest(std::span<const GroupSummary> groups, BartlettResult& result);
