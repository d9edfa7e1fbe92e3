/*
 * Derives the exposure chances of a control given its case, then sums over the number m of exposed
 * subjects in a set, under the design's odds ratio and under 1. The gap between the two
 * expectations, set against their spreads, gives the number of sets.
 */
#include "numeric/matched_sets_size.h"

#include <cmath>

namespace {

long double Choose(int n, int k) {
  long double c = 1;
  // Multiplying before dividing keeps each step a binomial coefficient: Choose(4, 2) goes 1, 3, 6.
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

}  // namespace

NumericStatus DupontMatchedSets(const MatchedSetsDesign& design, long double za, long double zb, long double& sets) {
  const int M = design.controls;
  const long double psi = design.odds_ratio, p0 = design.p0, phi = design.phi;
  if (M < 1 || !(psi > 0) || psi == 1 || !(p0 > 0 && p0 < 1)) return kMainNotComputed;
  const long double p1 = p0 * psi / (1 + p0 * (psi - 1));
  const long double q0 = 1 - p0, q1 = 1 - p1;
  const long double shared = phi * std::sqrt(p1 * q1 * p0 * q0);
  const long double p0_plus = (p1 * p0 + shared) / p1;
  const long double p0_minus = (p0 * q1 - shared) / q1;
  if (!(p0_plus >= 0 && p0_plus <= 1 && p0_minus >= 0 && p0_minus <= 1)) return kMainNotComputed;

  long double e_psi = 0, e_one = 0, v_psi = 0, v_one = 0;
  for (int m = 1; m <= M; ++m) {
    const long double t = p1 * Choose(M, m - 1) * std::pow(p0_plus, m - 1) * std::pow(1 - p0_plus, M - m + 1) +
                          q1 * Choose(M, m) * std::pow(p0_minus, m) * std::pow(1 - p0_minus, M - m);
    const long double rest = M - m + 1;
    const long double with_psi = m * psi + rest;
    // With M = 1, m = 1 and psi = 2, the exposed one is the case with chance 2/3, against 1/2 in
    // e_one.
    e_psi += m * t * psi / with_psi;
    e_one += m * t / (M + 1);
    v_psi += m * t * psi * rest / (with_psi * with_psi);
    v_one += m * t * rest / ((M + 1.0L) * (M + 1));
  }
  const long double gap = e_psi - e_one;
  if (!(gap != 0) || !(v_one > 0)) return kMainNotComputed;
  const long double root = za * std::sqrt(v_one) + zb * std::sqrt(v_psi);
  // Squaring drops the sign of gap, which is negative for psi below 1.
  sets = root * root / (gap * gap);
  return kComputed;
}
