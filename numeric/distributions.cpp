#include "numeric/distributions.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <utility>

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kSqrtPi = 1.772453850905516027298167483341145182798L;
constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;
constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
constexpr long double kTiny = std::numeric_limits<long double>::min() / kEpsilon;
constexpr int kMaxTerms = 100000;

// Above this many degrees of freedom the finite F series, one term per two
// degrees of freedom, cost more than the continued fraction of the
// incomplete beta function (a few dozen terms), which takes over; both agree
// with the reference tables to better than 1e-12 either side of the switch.
constexpr long kSeriesLimit = 1000;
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

// Continued fraction of the incomplete beta function (Abramowitz and Stegun
// 26.5.8), modified Lentz method; converges fast for x < (a + 1)/(a + b + 2).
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

// Regularized incomplete beta I_x(a, b), with x and its complement 1 - x
// given separately so that neither is lost to cancellation.
long double IncompleteBeta(long double a, long double b, long double x, long double complement) {
  if (x <= 0) return 0;
  if (complement <= 0) return 1;
  const long double log_front = a * LogWithComplement(x, complement) +
                                b * LogWithComplement(complement, x) - LogBeta(a, b);
  const long double front = std::exp(log_front);
  if (x < (a + 1) / (a + b + 2)) return front * BetaFraction(a, b, x) / a;
  return 1 - front * BetaFraction(b, a, complement) / b;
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

bool IsOdd(long n) { return n % 2 != 0; }

// The finite series of the F tails: `first` and `count` further terms, each
// the one before times (a + 2k) * ratio / (b + 2k) for k = 1, 2, ...
long double RisingSeries(long double first, long double a, long double b, long double ratio, long count) {
  long double term = first;
  long double sum = first;
  for (long k = 0; k < count; ++k) {
    a += 2;
    b += 2;
    term *= a * ratio / b;
    sum += term;
  }
  return sum;
}

// F upper tail when at least one of the degrees of freedom is even: the
// finite series of Abramowitz and Stegun 26.6.4 and 26.6.5, expanded on the
// even one (on the smaller when both are even, on df1 when they are equal).
// The series is summed with the factor w^(M/2) taken into its first term,
// so that neither the factor underflows nor the sum overflows on its own.
long double FProbEvenSeries(long df1, long df2, long double x, long double complement) {
  const bool on_df2 = IsOdd(df1) || (!IsOdd(df2) && df1 > df2);
  const long m = on_df2 ? df1 : df2;
  const long n = on_df2 ? df2 : df1;
  const long double u = on_df2 ? x : complement;
  const long double w = on_df2 ? complement : x;
  const long double sum = RisingSeries(std::exp(0.5L * m * std::log(w)), m - 2, 0, u, (n - 2) / 2);
  return on_df2 ? 1 - sum : sum;
}

// F upper tail when both degrees of freedom are odd: Abramowitz and Stegun
// 26.6.8, a t-like part in powers of cos^2(theta) less a correction in powers
// of sin^2(theta).
long double FProbOddSeries(long df1, long df2, long double f, long double x,
                           long double complement) {
  const long double theta = std::atan2(std::sqrt(df1 * f), std::sqrt(static_cast<long double>(df2)));
  const long double sin_theta = std::sqrt(complement);
  const long double cos_theta = std::sqrt(x);

  long double t_part = 2 * theta / kPi;
  if (df2 > 1) {
    const long double sum = RisingSeries(1, 0, 1, x, (df2 - 3) / 2);
    t_part = 2 / kPi * (theta + sin_theta * cos_theta * sum);
  }

  long double correction = 0;
  if (df1 > 1) {
    long double gamma_ratio = 1;  // Gamma(df2/2 + 1/2) / (Gamma(df2/2) sqrt(pi)) * sqrt(pi)
    for (long j = (df2 - 1) / 2; j >= 1; --j) gamma_ratio *= j / (j - 0.5L);
    const long double first = 2 / kPi * gamma_ratio * sin_theta * std::exp(df2 * std::log(cos_theta));
    correction = RisingSeries(first, df2 - 1, 1, complement, (df1 - 3) / 2);
  }
  return 1 - t_part + correction;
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
  const bool odd = IsOdd(df);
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
  return ClampProbability(1 - area);
}

long double FProb(long double f, long df1, long df2) {
  if (!(f > 0)) return 1;
  // x = df2 / (df1 f + df2) and its complement, each without cancellation
  // and finite for infinite f.
  const long double x = df2 / (df1 * f + df2);
  const long double complement = 1 / (1 + df2 / (df1 * f));
  long double p;
  if (df1 > kSeriesLimit || df2 > kSeriesLimit) {
    p = IncompleteBeta(df2 / 2.0L, df1 / 2.0L, x, complement);
  } else if (IsOdd(df1) && IsOdd(df2)) {
    p = FProbOddSeries(df1, df2, f, x, complement);
  } else {
    p = FProbEvenSeries(df1, df2, x, complement);
  }
  return ClampProbability(p);
}
