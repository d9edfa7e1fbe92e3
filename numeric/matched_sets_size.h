#pragma once
// The number of matched sets a case-control study needs, each set one case
// and M controls, to detect an odds ratio psi when a proportion p0 of the
// controls is exposed and exposure is correlated (phi) within sets.
// Dupont, Power calculations for matched case-control studies, Biometrics
// 44 (1988) 1157-1168, equations 2 to 4:
//   p1  = p0 psi / (1 + p0 (psi - 1))        exposure among the cases
//   p0+ = p0 + phi sqrt(p1 q1 p0 q0) / p1    a control exposed, its case exposed
//   p0- = p0 - phi sqrt(p1 q1 p0 q0) / q1    a control exposed, its case not
//   t_m = p1 C(M, m-1) p0+^(m-1) q0+^(M-m+1) + q1 C(M, m) p0-^m q0-^(M-m)
//         (the chance of m exposed in a set, m = 1..M)
//   E(x) = sum m t_m x / (m x + M - m + 1),  V(x) = sum m t_m x (M - m + 1) / (m x + M - m + 1)^2
//   n = (za sqrt(V(1)) + zb sqrt(V(psi)))^2 / (E(psi) - E(1))^2.
// Sets with no exposed subject, or all exposed, carry no information.

#include "numeric/status.h"

struct MatchedSetsDesign {
  int controls = 1;            // M, controls per case, 1 or more
  long double odds_ratio = 2;  // psi > 0, not 1
  long double p0 = 0;          // exposure among the controls, in (0, 1)
  long double phi = 0;         // correlation of exposure in a set
};

// n, the fractional number of sets, for a two-sided deviate za and a
// one-sided power deviate zb. kMainNotComputed (sets kept) when the design
// is out of range or the correlation takes p0+ or p0- out of [0, 1].
NumericStatus DupontMatchedSets(const MatchedSetsDesign& design, long double za, long double zb, long double& sets);
