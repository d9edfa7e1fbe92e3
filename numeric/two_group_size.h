#pragma once
// Sample size and power for comparing two proportions: group 1 of n
// subjects with proportion p1, group 2 of r * n subjects with proportion p2.
//
// Sample size: Fleiss, Statistical Methods for Rates and Proportions, 2nd
// ed. (1981), 3.18 (unequal groups), with the continuity correction of
// Fleiss, Tytun and Ury, Biometrics 36 (1980) 343-346:
//   pbar = (p1 + r p2) / (r + 1)
//   n0 = (za sqrt((1 + 1/r) pbar qbar) + zb sqrt(p1 q1 + p2 q2 / r))^2 / (p1 - p2)^2
//   n  = n0 / 4 (1 + sqrt(1 + 2 (r + 1) / (r n0 |p1 - p2|)))^2.
// Power: the same equation solved for zb. With s = sqrt(n0) and k = (r +
// 1) / (r |p1 - p2|), 2 sqrt(n) = s + sqrt(s^2 + 2k) gives s = (n - k/2) /
// sqrt(n), so the corrected size has an exact inverse.

#include "numeric/status.h"

// The design, every proportion strictly between 0 and 1, p1 != p2, r > 0.
struct TwoGroups {
  long double p1 = 0;     // proportion in group 1
  long double p2 = 0;     // proportion in group 2
  long double ratio = 1;  // size of group 2 : size of group 1
};

// Whole numbers of subjects: group 1, group 2 and their sum.
struct GroupSizes {
  long double group1 = 0, group2 = 0, total = 0;
};

// The uncorrected size n0 of group 1 for a two-sided deviate za and a
// one-sided power deviate zb.
long double FleissSize(const TwoGroups& design, long double za, long double zb);

// The corrected size of group 1 as a real number, before rounding.
long double FleissCorrectedSize(const TwoGroups& design, long double za, long double zb);

// The corrected sizes: n rounded up from 0.49 (n + 0.49 to the nearest
// whole number), group 2 the same of r times that whole n, so the total is
// their sum.
GroupSizes FleissCorrectedSizes(const TwoGroups& design, long double za, long double zb);

// The power deviate zb of a study with n subjects in group 1, the
// continuity correction taken out of n first: n' = n - (r + 1) / (r |p1 -
// p2|), rounded. Returns kMainNotComputed, zb untouched, when n' <= 0 (a
// study too small for the correction).
NumericStatus FleissPowerDeviate(const TwoGroups& design, long double n, long double za, long double& zb);

// The exact inverse of FleissCorrectedSize: the zb for which n subjects in
// group 1 are the corrected size, through n0 = (n - k/2)^2 / n with k = (r
// + 1) / (r |p1 - p2|). Returns kMainNotComputed, zb untouched, when n <=
// k/2 (no uncorrected size is left).
NumericStatus FleissCorrectedPowerDeviate(const TwoGroups& design, long double n, long double za, long double& zb);

// The power in percent of a deviate: 100 P(Z < zb).
long double PowerPercent(long double zb);
