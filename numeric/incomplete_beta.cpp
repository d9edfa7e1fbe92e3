#include "numeric/incomplete_beta.h"

#include <cmath>
#include <limits>
#include <utility>

#include "numeric/root_finder.h"

namespace {

constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
constexpr long double kTiny = std::numeric_limits<long double>::min() / kEpsilon;
constexpr int kMaxTerms = 100000;

// Stirling's remainder: ln Gamma(x) - ((x - 1/2) ln x - x + ln(2 pi)/2),
// Abramowitz and Stegun 6.1.41, accurate to extended precision for x >= 1000.
long double StirlingRemainder(long double x) {
  const long double x2 = x * x;
  return (1.0L / 12 - (1.0L / 360 - 1.0L / (1260 * x2)) / x2) / x;
}

// ln B(a, b). Past 1000 the difference ln Gamma(a + b) - ln Gamma(a) is
// formed from Stirling's series directly, since the two logarithms of the
// gamma function would each carry an absolute error of order a * epsilon.
long double LogBeta(long double a, long double b) {
  if (a < b) std::swap(a, b);
  if (a < 1000) return std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
  const long double log_gamma_ratio = (a - 0.5L) * std::log1p(b / a) + b * std::log(a + b) - b +
                                      StirlingRemainder(a + b) - StirlingRemainder(a);
  return std::lgamma(b) - log_gamma_ratio;
}

// ln x for x in (0, 1] given with its complement, precise when x is near 1.
long double LogWithComplement(long double x, long double complement) {
  return complement < 0.5L ? std::log1p(-complement) : std::log(x);
}

long double Clamp(long double p) { return p < 0 ? 0 : p > 1 ? 1 : p; }

}  // namespace

long double BetaFraction(long double a, long double b, long double x) {
  long double c = 1;
  long double d = 1 - (a + b) * x / (a + 1);
  if (std::fabs(d) < kTiny) d = kTiny;
  d = 1 / d;
  long double h = d;
  for (int m = 1; m < kMaxTerms; ++m) {
    const long double m2 = 2.0L * m;
    long double an = m * (b - m) * x / ((a + m2 - 1) * (a + m2));
    d = 1 + an * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    h *= d * c;
    an = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1));
    d = 1 + an * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const long double delta = d * c;
    h *= delta;
    if (std::fabs(delta - 1) <= kEpsilon) break;
  }
  return h;
}

BetaTails IncompleteBeta(long double a, long double b, long double x, long double complement) {
  if (!(x > 0)) return {0, 1};
  if (!(complement > 0)) return {1, 0};
  const long double log_front = a * LogWithComplement(x, complement) +
                                b * LogWithComplement(complement, x) - LogBeta(a, b);
  const long double front = std::exp(log_front);
  if (x < (a + 1) / (a + b + 2)) {
    const long double lower = Clamp(front * BetaFraction(a, b, x) / a);
    return {lower, 1 - lower};
  }
  const long double upper = Clamp(front * BetaFraction(b, a, complement) / b);
  return {1 - upper, upper};
}

long double RegularizedBeta(long double a, long double b, long double x) {
  return IncompleteBeta(a, b, x, 1 - x).lower;
}

long double BetaQuantile(long double a, long double b, long double p) {
  long double q = 0.5L;
  // I_0 = 0 and I_1 = 1 give the end values -p and 1 - p, of opposite sign for p inside (0, 1).
  FindRoot(0, 1, -p, 1 - p, 200, 1e-15L, [&](long double v) { return RegularizedBeta(a, b, v) - p; }, q);
  return q;
}
