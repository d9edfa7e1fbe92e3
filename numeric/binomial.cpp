#include "numeric/binomial.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative tolerance for terms tied with the observed one (as the Fisher
// exact test and R's binom.test use).
constexpr long double kTieTolerance = 1e-7L;
// A tail sum stops once its next term is below this fraction of the sum.
constexpr long double kNegligible = 1e-22L;

struct Binomial {
  std::int32_t n;
  long double p;
  long double q;

  // ln P(X = j), 0 <= j <= n, 0 < p < 1.
  long double LogTerm(std::int32_t j) const {
    const long double nn = n, jj = j;
    return std::lgamma(nn + 1) - std::lgamma(jj + 1) - std::lgamma(nn - jj + 1) + jj * std::log(p) +
           (nn - jj) * std::log1p(-p);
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
  // then true over the range; hi + 1 when it never holds.
  template <typename Pred>
  static std::int32_t FirstTrue(std::int32_t lo, std::int32_t hi, Pred holds) {
    std::int32_t first = hi + 1;
    while (lo <= hi) {
      const std::int32_t mid = lo + (hi - lo) / 2;
      if (holds(mid)) {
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
    const std::int32_t l = FirstTrue(0, mode, [&](std::int32_t j) { return !small(j); }) - 1;
    const std::int32_t u = FirstTrue(mode, n, small);
    if (l + 1 >= u) return 1;
    return std::min<long double>(1, Lower(l) + Upper(u));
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
    out = {all ? 1.0L : 0.0L, 1, all ? 1.0L : 0.0L, all ? 1.0L : 0.0L, n, n};
    return kComputed;
  }
  const Binomial b{n, p, 1 - p};
  BinomialProbabilities r;
  r.eq = std::exp(b.LogTerm(k));
  r.ge = b.Upper(k);
  r.le = b.Lower(k);
  r.two = b.TwoSided(k);
  const long double half = alpha / 2;
  r.low = Binomial::FirstTrue(0, n, [&](std::int32_t j) { return b.Lower(j) >= half; });
  r.high = Binomial::FirstTrue(0, n, [&](std::int32_t j) { return b.Upper(j) < half; }) - 1;
  out = r;
  return kComputed;
}
