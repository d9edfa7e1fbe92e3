/*
 * Evaluates the regularized incomplete beta function and inverts it. RegularizedBeta picks the
 * tail where BetaFraction converges quickly and scales the fraction; BetaQuantile runs a root
 * finder over RegularizedBeta.
 */
#include "numeric/incomplete_beta.h"

#include <cmath>

#include "numeric/root_finder.h"

namespace {

long double BetaFraction(long double a, long double b, long double x) {
  constexpr long double kTiny = 1e-4000L;
  constexpr long double kEpsilon = 1e-19L;
  const long double qab = a + b, qap = a + 1, qam = a - 1;
  long double c = 1, d = 1 - qab * x / qap;
  if (std::fabs(d) < kTiny) d = kTiny;
  d = 1 / d;
  long double h = d;
  // Each pass applies the even and then the odd coefficient; kTiny replaces a vanishing c or d,
  // which would otherwise be divided by. If 10000 passes do not settle, the current h is returned.
  for (int m = 1; m <= 10000; ++m) {
    const long double m2 = 2.0L * m;
    long double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
    d = 1 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    h *= d * c;
    aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
    d = 1 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const long double del = d * c;
    h *= del;
    if (std::fabs(del - 1) <= kEpsilon) break;
  }
  return h;
}

}  // namespace

long double RegularizedBeta(long double a, long double b, long double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  const long double front =
      std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
  // `front` is unchanged by swapping (a, x) with (b, 1 - x), so both branches share it. For a = 2,
  // b = 3 the switch is at 3/7, so x = 0.6 takes the second.
  if (x < (a + 1) / (a + b + 2)) return front * BetaFraction(a, b, x) / a;
  return 1 - front * BetaFraction(b, a, 1 - x) / b;
}

long double BetaQuantile(long double a, long double b, long double p) {
  long double q = 0.5L;
  // I_0 = 0 and I_1 = 1 give the end values -p and 1 - p, of opposite sign for p inside (0, 1).
  FindRoot(0, 1, -p, 1 - p, 200, 1e-15L, [&](long double v) { return RegularizedBeta(a, b, v) - p; }, q);
  return q;
}
