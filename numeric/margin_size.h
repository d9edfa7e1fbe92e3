#pragma once
// The size of two groups to show that a new treatment's proportion p1 is
// not worse than the reference's p2 by more than a margin d
// (non-inferiority), or lies within d of it either way (equivalence).
// Chow, Shao and Wang, Sample Size Calculations in Clinical Research, 2nd
// ed. (2008), 4.2.2 and 4.2.3, group 2 having r times the subjects of
// group 1, each one-sided test at level alpha:
//   non-inferiority (H0: p1 - p2 <= -d):
//     n1 = (z(1-alpha) + z(power))^2 (p1 q1 + p2 q2 / r) / (p1 - p2 + d)^2
//   equivalence (H0: |p1 - p2| >= d):
//     n1 = (z(1-alpha) + z(1 - (1 - power) / 2))^2 (p1 q1 + p2 q2 / r) / (d - |p1 - p2|)^2
// A larger proportion is the better outcome.

#include "numeric/status.h"

enum class MarginTest { NonInferiority, Equivalence };

struct MarginDesign {
  MarginTest test = MarginTest::NonInferiority;
  long double p1 = 0;      // new treatment, in (0, 1)
  long double p2 = 0;      // reference, in (0, 1)
  long double margin = 0;  // d, in (0, 1)
  long double ratio = 1;   // size of group 2 : size of group 1, > 0
};

// n1, fractional, for the one-sided level alpha and the power, both in
// (0, 1). kMainNotComputed (n1 kept) when a value is out of range, or when
// the true difference leaves nothing to show: p1 - p2 <= -d for
// non-inferiority, |p1 - p2| >= d for equivalence.
NumericStatus MarginGroup1Size(const MarginDesign& design, long double alpha, long double power, long double& n1);
