#include "numeric/mantel_haenszel_odds.h"

#include <cmath>

#include "numeric/distributions.h"

namespace {

// The top-left cell of the table with the stratum's margins whose odds ratio
// is `psi`: the root in [lo, hi] of (1 - psi) a^2 + (n0 - m1 + psi (n1 + m1)) a
// - psi n1 m1 = 0, with n1 = A + B, n0 = C + D, m1 = A + C. a D - psi B C
// rises from <= 0 at lo to >= 0 at hi, so the root is unique there.
long double FittedCell(const OddsStratum& s, long double psi) {
  const long double n1 = s.a + s.b, n0 = s.c + s.d, m1 = s.a + s.c;
  const long double lo = m1 - n0 > 0 ? m1 - n0 : 0, hi = n1 < m1 ? n1 : m1;
  const long double qa = 1 - psi, qb = n0 - m1 + psi * (n1 + m1), qc = -psi * n1 * m1;
  long double root;
  if (std::fabs(qa) < 1e-12L * (std::fabs(qb) + 1)) {
    root = -qc / qb;
  } else {
    // The form without cancellation: q = -(qb + sign(qb) sqrt(disc))/2,
    // roots q/qa and qc/q; the one in range is the fitted cell.
    const long double disc = qb * qb - 4 * qa * qc;
    const long double q = -0.5L * (qb + std::copysign(std::sqrt(disc > 0 ? disc : 0), qb));
    const long double r1 = q / qa, r2 = q != 0 ? qc / q : lo;
    const long double slack = 1e-9L * (hi + 1);
    root = r1 >= lo - slack && r1 <= hi + slack ? r1 : r2;
  }
  return root < lo ? lo : root > hi ? hi : root;
}

}  // namespace

MantelHaenszelOddsSums SumOddsStrata(std::span<const OddsStratum> strata) {
  MantelHaenszelOddsSums sums;
  for (const OddsStratum& s : strata) {
    const long double n = s.a + s.b + s.c + s.d;
    if (n <= 0) continue;
    const long double r = s.a * s.d / n, q = s.b * s.c / n;
    const long double p_share = (s.a + s.d) / n, q_share = (s.b + s.c) / n;
    sums.R += r;
    sums.S += q;
    sums.O += s.a;
    sums.E += (s.a + s.b) * (s.a + s.c) / n;
    // With N = 1 one margin is 0, so the term is 0 (and N - 1 would divide by 0).
    if (n > 1) sums.V += (s.a + s.b) / n * (s.c + s.d) / n * (s.a + s.c) / (n - 1) * (s.b + s.d);
    sums.PR += p_share * r;
    sums.PSQR += p_share * q + q_share * r;
    sums.QS += q_share * q;
  }
  return sums;
}

NumericStatus MantelHaenszelChi(const MantelHaenszelOddsSums& sums, long double& chi) {
  if (sums.V <= 0) return kMainNotComputed;
  chi = (sums.O - sums.E) * (sums.O - sums.E) / sums.V;
  return kComputed;
}

Estimate RobinsBreslowGreenland(const MantelHaenszelOddsSums& sums, long double z) {
  if (sums.S <= 0) return {};
  const long double ratio = sums.R / sums.S;
  if (sums.R <= 0) return Estimate::Of(ratio);
  const long double var = sums.PR / (2 * sums.R * sums.R) + sums.PSQR / (2 * sums.R * sums.S) +
                          sums.QS / (2 * sums.S * sums.S);
  const long double half = z * std::sqrt(var);
  return Estimate::With(ratio, ratio * std::exp(-half), ratio * std::exp(half));
}

NumericStatus BreslowDayTarone(std::span<const OddsStratum> strata, long double odds_ratio,
                               HomogeneityTest& test) {
  if (!(odds_ratio > 0) || !std::isfinite(odds_ratio)) return kMainNotComputed;
  long double sum = 0, observed = 0, fitted = 0, variance = 0;
  long informative = 0;
  for (const OddsStratum& s : strata) {
    const long double a = FittedCell(s, odds_ratio);
    const long double b = s.a + s.b - a, c = s.a + s.c - a, d = s.c + s.d - c;
    if (a <= 0 || b <= 0 || c <= 0 || d <= 0) continue;  // a margin of 0: no information
    const long double var = 1 / (1 / a + 1 / b + 1 / c + 1 / d);
    sum += (s.a - a) * (s.a - a) / var;
    observed += s.a;
    fitted += a;
    variance += var;
    ++informative;
  }
  if (informative < 2) return kMainNotComputed;
  const long double chi = sum - (observed - fitted) * (observed - fitted) / variance;
  test.chi = chi > 0 ? chi : 0;
  test.df = informative - 1;
  if (ChiSquareProb(test.chi, test.df, test.p) != kComputed) return kMainNotComputed;
  return kComputed;
}
