#include "numeric/binomial.h"

#include <algorithm>
#include <cmath>

#include "numeric/incomplete_beta.h"
#include "numeric/log_gamma.h"

namespace {

// Relative tolerance for terms tied with the observed one (as the Fisher
// exact test and R's binom.test use).
constexpr long double kTieTolerance = 1e-7L;
// A tail sum stops once its next term is below this fraction of the sum.
constexpr long double kNegligible = 1e-22L;

constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;
constexpr long double kLogSqrtTwoPi = 0.918938533204672741780329736405617639861L;

// ln(m!) - ln(sqrt(2 pi m) (m/e)^m), the error of Stirling's formula, m >= 1:
// from lgamma for small m, where it loses nothing, else from its asymptotic
// series (Abramowitz and Stegun 6.1.41).
long double StirlingError(long double m) {
  if (m <= 15) return LogGamma(m + 1) - (m + 0.5L) * std::log(m) + m - kLogSqrtTwoPi;
  const long double m2 = m * m;
  constexpr long double s0 = 1.0L / 12, s1 = 1.0L / 360, s2 = 1.0L / 1260, s3 = 1.0L / 1680, s4 = 1.0L / 1188;
  if (m > 500) return (s0 - s1 / m2) / m;
  if (m > 80) return (s0 - (s1 - s2 / m2) / m2) / m;
  if (m > 35) return (s0 - (s1 - (s2 - s3 / m2) / m2) / m2) / m;
  return (s0 - (s1 - (s2 - (s3 - s4 / m2) / m2) / m2) / m2) / m;
}

// x ln(x / mu) + mu - x, the deviance term, without the cancellation of its
// plain form when x is near mu (by its series in v = (x - mu)/(x + mu)).
long double Deviance(long double x, long double mu) {
  if (std::fabs(x - mu) < 0.1L * (x + mu)) {
    const long double v = (x - mu) / (x + mu);
    long double sum = (x - mu) * v, term = 2 * x * v;
    for (int j = 1; j < 1000; ++j) {
      term *= v * v;
      const long double next = sum + term / (2 * j + 1);
      if (next == sum) break;
      sum = next;
    }
    return sum;
  }
  return x * std::log(x / mu) + mu - x;
}

struct Binomial {
  std::int32_t n;
  long double p;
  long double q;

  // ln P(X = j), 0 <= j <= n, 0 < p < 1, by the saddle-point form of
  // C. Loader, Fast and Accurate Computation of Binomial Probabilities
  // (2000), which keeps full relative precision at any n where a difference
  // of log-gammas would lose the digits of their size.
  long double LogTerm(std::int32_t j) const {
    const long double nn = n, x = j;
    if (j == 0) return nn * std::log1p(-p);
    if (j == n) return nn * std::log(p);
    const long double y = nn - x;
    return StirlingError(nn) - StirlingError(x) - StirlingError(y) - Deviance(x, nn * p) - Deviance(y, nn * q) -
           0.5L * std::log(kTwoPi * x * y / nn);
  }

  // The most probable count, floor((n + 1) p): terms rise up to it and fall
  // after it.
  std::int32_t Mode() const {
    return static_cast<std::int32_t>(std::min<long double>(n, std::floor((n + 1.0L) * p)));
  }

  // Sum over j >= k (up) or j <= k (down) of P(X = j), when the terms fall
  // in that direction from k. The terms are taken relative to P(X = k), so
  // neither they nor their sum underflow before the final scaling.
  long double FallingTail(std::int32_t k, bool up) const {
    const long double odds = p / q;
    long double term = 1, sum = 1;
    if (up) {
      for (std::int32_t j = k; j < n && term > sum * kNegligible; ++j) {
        term *= odds * static_cast<long double>(n - j) / static_cast<long double>(j + 1);
        sum += term;
      }
    } else {
      for (std::int32_t j = k; j > 0 && term > sum * kNegligible; --j) {
        term *= static_cast<long double>(j) / (odds * static_cast<long double>(n - j + 1));
        sum += term;
      }
    }
    return std::min<long double>(1, std::exp(LogTerm(k) + std::log(sum)));
  }

  // P(X >= k), for any 0 <= k <= n + 1.
  long double Upper(std::int32_t k) const {
    if (k <= 0) return 1;
    if (k > n) return 0;
    // Terms fall from k upward when P(X = k + 1) <= P(X = k).
    if (static_cast<long double>(n - k) * p <= static_cast<long double>(k + 1) * q) {
      return FallingTail(k, true);
    }
    return std::max<long double>(0, 1 - FallingTail(k - 1, false));
  }

  // P(X <= k), for any -1 <= k <= n.
  long double Lower(std::int32_t k) const {
    if (k >= n) return 1;
    if (k < 0) return 0;
    if (static_cast<long double>(k) * q <= static_cast<long double>(n - k + 1) * p) {
      return FallingTail(k, false);
    }
    return std::max<long double>(0, 1 - FallingTail(k + 1, true));
  }

  // Smallest j in [lo, hi] for which `holds(j)`, given that holds is false
  // then true over the range; hi + 1 when it never holds (computed in 64
  // bits, as hi may be the largest 32-bit count).
  template <typename Pred>
  static std::int64_t FirstTrue(std::int64_t lo, std::int64_t hi, Pred holds) {
    std::int64_t first = hi + 1;
    while (lo <= hi) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      if (holds(static_cast<std::int32_t>(mid))) {
        first = mid;
        hi = mid - 1;
      } else {
        lo = mid + 1;
      }
    }
    return first;
  }

  // Terms no more probable than the observed one lie in two tails, j <= l
  // below the mode and j >= u from it, since the terms rise and then fall.
  long double TwoSided(std::int32_t k) const {
    const long double limit = LogTerm(k) + std::log1p(kTieTolerance);
    const std::int32_t mode = Mode();
    const auto small = [&](std::int32_t j) { return LogTerm(j) <= limit; };
    const std::int64_t l = FirstTrue(0, mode, [&](std::int32_t j) { return !small(j); }) - 1;
    const std::int64_t u = FirstTrue(mode, n, small);
    if (l + 1 >= u) return 1;
    // l >= -1 and u <= n + 1, where the tails are 0.
    const long double below = l < 0 ? 0 : Lower(static_cast<std::int32_t>(l));
    const long double above = u > n ? 0 : Upper(static_cast<std::int32_t>(u));
    return std::min<long double>(1, below + above);
  }
};

}  // namespace

NumericStatus BinomialTerms(std::int32_t n, std::int32_t k, long double alpha, long double p,
                            BinomialProbabilities& out) {
  NumericStatus status = 0;
  if (!(alpha > 0 && alpha < 1)) status += kBinomialBadAlpha;
  if (k > n) status += kBinomialAboveTrials;
  if (!(p > 0 && p <= 1)) status += kBinomialBadProportion;
  if (n <= 0 || k < 0) status += kBinomialNoTrials;
  if (status != 0) return status;

  if (p == 1) {  // every trial succeeds: X = n
    const bool all = k == n;
    out = {all ? 1.0L : 0.0L, 1, all ? 1.0L : 0.0L, all ? 1.0L : 0.0L, all ? 0.5L : 0.0L, n, n};
    return kComputed;
  }
  const Binomial b{n, p, 1 - p};
  BinomialProbabilities r;
  r.eq = std::exp(b.LogTerm(k));
  r.ge = b.Upper(k);
  r.le = b.Lower(k);
  r.two = b.TwoSided(k);
  r.two_mid = std::max<long double>(0, r.two - r.eq / 2);
  const long double half = alpha / 2;
  // Lower(n) = 1 >= alpha/2, so low <= n; Upper(0) = 1, so high >= 0.
  r.low = static_cast<std::int32_t>(Binomial::FirstTrue(0, n, [&](std::int32_t j) { return b.Lower(j) >= half; }));
  r.high =
      static_cast<std::int32_t>(Binomial::FirstTrue(0, n, [&](std::int32_t j) { return b.Upper(j) < half; }) - 1);
  out = r;
  return kComputed;
}

long double BlakerAcceptability(std::int32_t n, std::int32_t x, long double p) {
  const Binomial b{n, p, 1 - p};
  // Ties at the jumps of the acceptability decide a limit, so their
  // tolerance is near the tails' own precision, not that of `two`.
  const long double m = std::min(b.Upper(x), b.Lower(x)) * (1 + 1e-14L);
  // P(X <= j) rises with j and P(X >= j) falls: l is the last j of the
  // lower tail at most m, u the first of the upper one.
  const std::int64_t l = Binomial::FirstTrue(0, n, [&](std::int32_t j) { return b.Lower(j) > m; }) - 1;
  const std::int64_t u = Binomial::FirstTrue(0, n, [&](std::int32_t j) { return b.Upper(j) <= m; });
  if (l + 1 >= u) return 1;
  const long double below = l < 0 ? 0 : b.Lower(static_cast<std::int32_t>(l));
  const long double above = u > n ? 0 : b.Upper(static_cast<std::int32_t>(u));
  return std::min<long double>(1, below + above);
}

long double BinomialPoint(std::int32_t n, std::int32_t k, long double p) {
  if (p <= 0) return k == 0 ? 1 : 0;
  if (p >= 1) return k == n ? 1 : 0;
  return std::exp(Binomial{n, p, 1 - p}.LogTerm(k));
}

long double BinomialAtLeast(std::int32_t n, std::int32_t k, long double p) {
  if (k <= 0) return 1;
  return IncompleteBeta(k, n - k + 1.0L, p, 1 - p).lower;
}

long double BinomialAtMost(std::int32_t n, std::int32_t k, long double p) {
  if (k >= n) return 1;
  return IncompleteBeta(k + 1.0L, n - k, p, 1 - p).upper;
}
