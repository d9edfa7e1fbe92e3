#include "numeric/distributions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>

#include "numeric/incomplete_beta.h"

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kSqrtPi = 1.772453850905516027298167483341145182798L;
constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;
constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
constexpr long double kTiny = std::numeric_limits<long double>::min() / kEpsilon;
constexpr int kMaxTerms = 100000;

// The t series costs a term per two degrees of freedom; above this many
// the expansion and continued fraction of StudentTLargeDf, a few dozen
// operations, take over. Up to it, where the series gives 1 - area (t^2 <=
// df), the probability is above 1e-7, so the subtraction keeps 12 digits.
constexpr long kTSeriesLimit = 40;

// (k - 1)/k for the t series, k = 2 .. kTSeriesLimit, and on for the 64
// terms of its far tail (each at most half the one before).
constexpr auto kSeriesRatios = [] {
  std::array<long double, kTSeriesLimit + 130> r{};
  for (std::size_t k = 1; k < r.size(); ++k) r[k] = static_cast<long double>(k - 1) / static_cast<long double>(k);
  return r;
}();

// Regularized lower incomplete gamma P(a, y) by its power series
// (Abramowitz and Stegun 6.5.29), for y < a + 1 where it converges fast.
long double LowerGammaSeries(long double a, long double y) {
  long double term = 1;
  long double sum = 1;
  for (int n = 1; n < kMaxTerms; ++n) {
    term *= y / (a + n);
    sum += term;
    if (term <= sum * kEpsilon) break;
  }
  return std::exp(a * std::log(y) - y - std::lgamma(a + 1)) * sum;
}

// Regularized upper incomplete gamma Q(a, y) by its continued fraction
// (Abramowitz and Stegun 6.5.31) evaluated with the modified Lentz method,
// for y >= a + 1. Numerical Recipes, 2nd ed., section 6.2.
long double UpperGammaFraction(long double a, long double y) {
  long double b = y + 1 - a;
  long double c = 1 / kTiny;
  long double d = 1 / b;
  long double h = d;
  for (int i = 1; i < kMaxTerms; ++i) {
    const long double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const long double delta = d * c;
    h *= delta;
    if (std::fabs(delta - 1) <= kEpsilon) break;
  }
  return std::exp(a * std::log(y) - y - std::lgamma(a)) * h;
}

// ln(1 + r) for 0 <= r <= 1.2, as 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...)
// with s = r / (2 + r) <= 0.38: a few dozen operations where the library's
// function takes several times longer.
long double LogOnePlusSmall(long double r) {
  const long double s = r / (2 + r), s2 = s * s;
  long double power = s, sum = s;
  for (int n = 3;; n += 2) {
    power *= s2;
    const long double next = sum + power / n;
    if (next == sum) return 2 * sum;
    sum = next;
  }
}

// Gamma(a + 1/2) / (Gamma(a) sqrt(a)) for a >= 20, given y = 1/a, by its
// asymptotic series in 1/a (the exponential of the difference of Stirling's
// series at a + 1/2 and at a, expanded; the first term left out is below
// 1e-22).
long double HalfGammaRatio(long double y) {
  static constexpr long double kCoefficients[] = {
      1.0000000000000000000000e+0L,  -1.2500000000000000000000e-1L, 7.8125000000000000000000e-3L,
      4.8828125000000000000000e-3L,  -6.4086914062500000000000e-4L, -1.5220642089843750000000e-3L,
      2.0718574523925781250000e-4L,  1.1719763278961181640625e-3L,  -1.5575299039483070373535e-4L,
      -1.6715728561393916606903e-3L, 2.1717708659707568585873e-4L,  3.8200471112759259995073e-3L,
      -4.8926966520923542702803e-4L, -1.2788446944957954087840e-2L, 1.6244333185305714906121e-3L,
      5.8997348216001735399239e-2L,  -7.4579470850255413305954e-3L,
  };
  // Fewer terms for larger a, each dropped one below 1e-21 of the sum.
  const std::size_t terms = y <= 1.0L / 500 ? 7 : y <= 1.0L / 100 ? 10 : std::size(kCoefficients);
  long double v = 0;
  for (std::size_t i = terms; i-- > 0;) v = v * y + kCoefficients[i];
  return v;
}

// Coefficients of sqrt(u / (1 - e^-u)) = sum c(k) u^k, from the Bernoulli
// numbers (the series of u / (1 - e^-u)) by the square root of a series.
constexpr long double kRootBernoulli[] = {
    1.0000000000000000000000e+0L,  2.5000000000000000000000e-1L,  1.0416666666666666666667e-2L,
    -2.6041666666666666666667e-3L, -9.7656250000000000000000e-5L, 5.1540798611111111111111e-5L,
    1.2756024718915343915344e-6L,  -1.1100970878802910052910e-6L, -1.9670584004181823192240e-8L,
    2.4836319884715677358907e-8L,  3.3966619960386745054714e-10L, -5.6900718339421876409181e-10L,
    -6.3372301556671302379950e-12L, 1.3251315155878903580094e-11L, 1.2468358960996803364790e-13L,
    -3.1229993780631887856740e-13L, -2.5469886263568970211720e-15L, 7.4267023509181585351955e-15L,
    5.3488858900327366270286e-17L, -1.7785792610889219935772e-16L, -1.1473989542270475501025e-18L,
    4.2834766547261281146203e-18L, 2.5030337435180244224757e-20L, -1.0363862910759544370094e-19L,
    -5.5354983791784774969495e-22L, 2.5171852671599610170889e-21L,
};

// The two-sided t tail I_x(a, 1/2), a = df/2, x = df/(df + t^2) = e^-u,
// for a > 20 and u <= 0.75 (inverse_a = 1/a). With s = e^-v the integral
// of the incomplete beta function becomes that of
// e^(-a v) v^(-1/2) sqrt(v / (1 - e^-v)) over v >= u, and the series of
// the root gives, term by term, incomplete gamma functions (Watson's lemma;
// the expansion of DiDonato and Morris, ACM TOMS 18 (1992), Algorithm 708,
// for large a and small b):
//   I = HalfGammaRatio(a) sum c(k) a^-k Gamma(k + 1/2, a u) / sqrt(pi).
// Its terms fall at least as fast as (u / 2 pi)^k, so two dozen suffice.
long double StudentTExpansion(long double a, long double inverse_a, long double u) {
  const long double z = a * u;
  const long double root = std::sqrt(z);
  // h(k) = a^-k Gamma(k + 1/2, z) / sqrt(pi), by Gamma(s + 1, z) =
  // s Gamma(s, z) + z^s e^-z from Gamma(1/2, z) = sqrt(pi) erfc(sqrt(z));
  // rise(k) = a^-(k+1) z^(k+1/2) e^-z / sqrt(pi) and weight(k) = (k + 1/2)/a.
  long double h = std::erfc(root);
  long double rise = root * std::exp(-z) * inverse_a * (1 / kSqrtPi);
  long double weight = 0.5L * inverse_a;
  long double sum = 0, previous = 1;
  for (const long double c : kRootBernoulli) {
    const long double term = c * h;
    sum += term;
    // The coefficients pair up in size, so two terms in a row must be negligible.
    if (std::fabs(term) <= kEpsilon / 4 * sum && std::fabs(previous) <= kEpsilon / 4 * sum) break;
    previous = term;
    h = weight * h + rise;
    rise *= u;
    weight += inverse_a;
  }
  return HalfGammaRatio(inverse_a) * sum;
}

// The two-sided t tail for df above kTSeriesLimit: the expansion near the
// centre, the continued fraction of the incomplete beta function beyond,
// where x = df/(df + t^2) < 0.48 and it takes a few terms.
long double StudentTLargeDf(long double df, long double t_squared) {
  if (t_squared == 0) return 1;
  if (std::isinf(t_squared)) return 0;
  const long double a = df / 2, inverse_a = 2 / df;
  const long double r = t_squared / df;
  // u = -ln x = ln(1 + r) <= 0.75 for r below e^0.75 - 1.
  if (r <= 1.117L) return StudentTExpansion(a, inverse_a, LogOnePlusSmall(r));
  const long double u = std::log1p(r);
  const long double x = df / (df + t_squared), complement = t_squared / (df + t_squared);
  // x^a (1 - x)^(1/2) / B(a, 1/2), with 1 / B(a, 1/2) = HalfGammaRatio(a) sqrt(a / pi).
  const long double front = std::exp(-a * u) * std::sqrt(complement * a) * HalfGammaRatio(inverse_a) / kSqrtPi;
  return front * BetaFraction(a, 0.5L, x) * inverse_a;
}

long double ClampProbability(long double p) {
  if (p < 0) return 0;
  if (p > 1) return 1;
  return p;
}

}  // namespace

long double NormalDensity(long double sigma, long double mean, long double x) {
  const long double deviation = x - mean;
  return 1 / (sigma * std::sqrt(kTwoPi)) * std::exp(-deviation * deviation / (2 * sigma * sigma));
}

long double Power(long double base, long double exponent) {
  return std::exp(exponent * std::log(base));
}

NumericStatus ChiSquareProb(long double x, long df, long double& p) {
  NumericStatus status = kComputed;
  if (df < 1) {
    status = kMainNotComputed;
  } else if (x <= 0) {
    p = 1;
  } else if (std::isinf(x)) {
    p = 0;
  } else {
    // P(chi-square >= x) = Q(df/2, x/2): the series of the lower part where
    // it converges fast, the continued fraction of the upper part elsewhere,
    // so that small tails keep their relative precision.
    const long double a = df / 2.0L;
    const long double y = x / 2;
    p = y < a + 1 ? 1 - LowerGammaSeries(a, y) : UpperGammaFraction(a, y);
  }
  if (p < 0) p = 0;
  return status;
}

void RegularizedGamma(long double a, long double y, long double& lower, long double& upper) {
  if (!(y > 0)) {
    lower = 0;
    upper = 1;
  } else if (std::isinf(y)) {
    lower = 1;
    upper = 0;
  } else if (y < a + 1) {
    lower = ClampProbability(LowerGammaSeries(a, y));
    upper = 1 - lower;
  } else {
    upper = ClampProbability(UpperGammaFraction(a, y));
    lower = 1 - upper;
  }
}

long double StudentTProb(long double t_value, long df) {
  // cos^2 and sin^2 of theta = arctan(t / sqrt(df)), finite for infinite t.
  const long double t_squared = t_value * t_value;
  if (df > kTSeriesLimit) return ClampProbability(StudentTLargeDf(df, t_squared));
  const long double cos2 = df / (df + t_squared);
  const long double sin2 = 1 / (1 + df / t_squared);

  // Abramowitz and Stegun 26.7.3 (even df) and 26.7.4 (odd df): a finite
  // series in powers of cos^2(theta), theta = arctan(t / sqrt(df)): for
  // even df 1 + (1/2)c + (1 3)/(2 4)c^2 + ..., for odd df 1 + (2/3)c +
  // (2 4)/(3 5)c^2 + ..., each term the one before times c (k - 1)/k.
  const long double theta = std::atan(std::fabs(t_value) / std::sqrt(static_cast<long double>(df)));
  const bool odd = df % 2 != 0;
  long double sum = df == 1 ? 0 : 1;
  long double term = sum;
  std::size_t k = odd ? 3 : 2;
  for (; k < static_cast<std::size_t>(df); k += 2) {
    term *= cos2 * kSeriesRatios[k];
    sum += term;
  }
  const long double sin_theta = std::sqrt(sin2);
  if (cos2 < 0.5L) {
    // Far out 1 - area would lose the digits: summed on without end the
    // series tends to 1/sin(theta) (even df) or to (pi/2 - theta)/(sin(theta)
    // cos(theta)) (odd), so the terms beyond the last one are the
    // probability itself, and they fall at least as fast as c^k.
    if (df == 1) return ClampProbability(2 / kPi * std::atan(1 / std::fabs(t_value)));
    long double tail = 0;
    for (; k < kSeriesRatios.size(); k += 2) {
      term *= cos2 * kSeriesRatios[k];
      tail += term;
      if (!(term > kEpsilon / 4 * tail)) break;
    }
    return ClampProbability(odd ? 2 / kPi * sin_theta * std::sqrt(cos2) * tail : sin_theta * tail);
  }
  const long double area = odd ? 2 / kPi * (theta + sin_theta * std::sqrt(cos2) * sum)
                               : sin_theta * sum;
  // Where the area is past 1/2 the tail is the smaller part: it is taken
  // from the incomplete beta function itself, I_x(df/2, 1/2) with x = cos^2,
  // rather than as 1 - area.
  if (area > 0.5L) return IncompleteBeta(df / 2.0L, 0.5L, cos2, sin2).lower;
  return ClampProbability(1 - area);
}

BetaTails FTails(long double f, long df1, long df2) {
  if (!(f > 0)) return {0, 1};
  // P(F >= f) = I_x(df2/2, df1/2) with x = df2 / (df1 f + df2); x and its
  // complement each without cancellation and finite for infinite f.
  const long double x = df2 / (df1 * f + df2);
  const long double complement = 1 / (1 + df2 / (df1 * f));
  const BetaTails beta = IncompleteBeta(df2 / 2.0L, df1 / 2.0L, x, complement);
  return {beta.upper, beta.lower};
}

long double FProb(long double f, long df1, long df2) { return FTails(f, df1, df2).upper; }

long double FTwoSided(long double f, long df1, long df2) {
  const BetaTails tails = FTails(f, df1, df2);
  return std::min(1.0L, 2 * std::min(tails.lower, tails.upper));
}
