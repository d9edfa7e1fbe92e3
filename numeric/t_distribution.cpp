#include "numeric/t_distribution.h"

#include <cmath>
#include <numbers>

#include "numeric/incomplete_beta.h"
#include "numeric/log_gamma.h"
#include "numeric/normal_area.h"

namespace {

// The sum of AS 243 for t >= 0: P(T' <= t) - P(Z <= -delta), the Poisson
// mixture of incomplete beta functions in x = t^2 / (t^2 + df).
long double LenthSeries(long double t, long double df, long double delta) {
  if (t <= 0) return 0;
  constexpr long double kErrorBound = 1e-15L;
  constexpr int kMaxTerms = 5000;
  const long double x = t * t / (t * t + df);
  const long double lambda = delta * delta;
  long double p = 0.5L * std::exp(-0.5L * lambda);
  long double q = std::sqrt(2 / std::numbers::pi_v<long double>) * p * delta;
  long double s = -0.5L * std::expm1(-0.5L * lambda);  // 0.5 - p without cancellation
  long double a = 0.5L;
  const long double b = 0.5L * df;
  const long double rxb = std::pow(1 - x, b);
  const long double log_beta = LogGamma(a) + LogGamma(b) - LogGamma(a + b);
  long double x_odd = RegularizedBeta(a, b, x);
  long double g_odd = 2 * rxb * std::exp(a * std::log(x) - log_beta);
  long double x_even = b * x < 1e-19L ? b * x : -std::expm1(b * std::log1p(-x));
  long double g_even = b * x * rxb;
  long double sum = p * x_odd + q * x_even;
  for (int j = 1; j <= kMaxTerms; ++j) {
    a += 1;
    x_odd -= g_odd;
    x_even -= g_even;
    g_odd *= x * (a + b - 1) / a;
    g_even *= x * (a + b - 0.5L) / (a + 0.5L);
    p *= lambda / (2 * j);
    q *= lambda / (2 * j + 1);
    sum += p * x_odd + q * x_even;
    s -= p;
    if (s <= 0 && j > 1) break;
    if (std::fabs(2 * s * (x_odd - g_odd)) < kErrorBound) break;
  }
  return sum;
}

long double Clamp01(long double p) { return p < 0 ? 0 : (p > 1 ? 1 : p); }

}  // namespace

long double StudentTTwoSided(long double t, long double df) {
  if (!std::isfinite(t)) return 0;
  // x = df / (df + t^2) and 1 - x = t^2 / (df + t^2), each without
  // cancellation.
  const long double t2 = t * t;
  return Clamp01(IncompleteBeta(df / 2, 0.5L, df / (df + t2), t2 / (df + t2)).lower);
}

long double StudentTCritical(long double alpha, long double df) {
  const long double x = BetaQuantile(df / 2, 0.5L, alpha);
  return std::sqrt(df * (1 - x) / x);
}

long double NoncentralTUpper(long double t, long double df, long double delta) {
  // P(T' > t) = 1 - P(Z <= -delta) - series = P(Z < delta) - series; for
  // t < 0, P(T' > t) = P(-T' < -t), the lower tail of the noncentral t at
  // -t with -delta.
  if (t >= 0) return Clamp01(NormalLowerTail(delta) - LenthSeries(t, df, delta));
  return Clamp01(NormalLowerTail(delta) + LenthSeries(-t, df, -delta));
}
