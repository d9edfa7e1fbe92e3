#pragma once
// Sample size and power for comparing two means by the normal
// approximation: group 1 of n subjects with standard deviation s1, group 2
// of r * n with s2, a difference d between the means to detect at two-sided
// deviate za with one-sided power deviate zb (Rosner, Fundamentals of
// Biostatistics, 7th ed. (2011), section 8.10):
//   n = (za + zb)^2 (s1^2 + s2^2 / r) / d^2
//   zb = |d| / sqrt(s1^2 / n + s2^2 / (r n)) - za.
// The t test needs slightly more subjects, about za^2 / 4 per group when r
// is 1 (Guenther, Am. Stat. 35 (1981) 243): the t sizes and powers below
// take them into account.
//
// By the t test: the two-sided power of the test at level alpha with n1 =
// n and n2 = r n subjects is P(T' > t_c) + P(T' < -t_c), T' the noncentral
// t of noncentrality d / sqrt(s1^2 / n1 + s2^2 / n2) and t_c its central
// critical value (Cohen, Statistical Power Analysis, 2nd ed. (1988), 2.3;
// as R's pwr.t2n.test, and power.t.test(strict = TRUE)). Equal SDs take the
// pooled test on n1 + n2 - 2 df; unequal ones Welch's test on
// Satterthwaite's df (B. L. Welch, Biometrika 34 (1947) 28-35). The size is
// the smallest whole n whose power reaches P(Z < zb), searched upward from
// the normal approximation.

#include "numeric/two_group_size.h"

struct TwoMeans {
  long double difference = 0;  // mean 1 - mean 2, not 0
  long double sd1 = 0, sd2 = 0;  // > 0
  long double ratio = 1;         // size of group 2 : size of group 1, > 0
};

// Whole numbers: n rounded up, group 2 r times that n rounded up.
GroupSizes TwoMeansSizes(const TwoMeans& design, long double za, long double zb);

// The power deviate of n >= 1 subjects in group 1.
long double TwoMeansPowerDeviate(const TwoMeans& design, long double n, long double za);

// The t test's power (a probability) of n subjects in group 1 at two-sided
// level alpha in (0, 1). kMainNotComputed, power untouched, when a group
// has fewer than 2 subjects (n < 2 or r n < 2).
NumericStatus TwoMeansTPower(const TwoMeans& design, long double n, long double alpha, long double& power);

// The t test's sizes: n the smallest whole number >= 2 (and with r n >= 2)
// whose power reaches P(Z < zb), group 2 r n rounded up. kMainNotComputed,
// sizes untouched, for a size past kMaxTSize subjects in group 1.
inline constexpr long double kMaxTSize = 1e9L;
NumericStatus TwoMeansTSizes(const TwoMeans& design, long double alpha, long double zb, GroupSizes& sizes);
