#pragma once
// Exact binomial probabilities for k successes among n trials with success
// probability p: the term P(X = k), both tails, the two-sided probability and
// the central range of counts. Each term is computed in logarithms by
// Loader's saddle-point form (as R's dbinom) and each tail summed from the
// terms that decrease away from k, so far tails neither underflow into a
// reversed result nor cost more than a few thousand terms, at full relative
// precision for any n up to 2^31 - 1.

#include <cstdint>

#include "numeric/status.h"

struct BinomialProbabilities {
  long double eq = 0;   // P(X = k)
  long double ge = 0;   // P(X >= k)
  long double le = 0;   // P(X <= k)
  // Two-sided: the sum of every P(X = j) not above P(X = k)(1 + 1e-7), the
  // observed term and its ties included (the tolerance absorbs rounding).
  long double two = 0;
  // Its mid-p: two less half P(X = k) (Lancaster, JASA 56 (1961) 223-234).
  long double two_mid = 0;
  // Central range: low is the smallest j with P(X <= j) >= alpha/2, high the
  // largest j with P(X >= j) >= alpha/2; [low, high] holds at least 1 - alpha.
  std::int32_t low = 0;
  std::int32_t high = 0;
};

// Flags of BinomialTerms; any of them leaves the output untouched.
inline constexpr NumericStatus kBinomialBadAlpha = 1;       // alpha <= 0 or >= 1
inline constexpr NumericStatus kBinomialAboveTrials = 2;    // k > n
inline constexpr NumericStatus kBinomialBadProportion = 4;  // p <= 0 or p > 1
inline constexpr NumericStatus kBinomialNoTrials = 8;       // n <= 0 or k < 0

// k successes in n trials, probability p in (0, 1], range at level 1 - alpha.
NumericStatus BinomialTerms(std::int32_t n, std::int32_t k, long double alpha, long double p,
                            BinomialProbabilities& out);

// Blaker's acceptability of p for x successes in n trials (H. Blaker,
// Canadian Journal of Statistics 28 (2000) 783-798): with m = min(P(X >=
// x), P(X <= x)), the probability of every count whose own smaller tail is
// no larger than m (ties within 1e-14), that is P(X <= l) +
// P(X >= u) over the two tails, 1 when they meet. 0 <= x <= n, n >= 1, 0 <
// p < 1.
long double BlakerAcceptability(std::int32_t n, std::int32_t x, long double p);
// P(X = k) alone, 0 <= k <= n, 0 <= p <= 1, by the same saddle-point form.
long double BinomialPoint(std::int32_t n, std::int32_t k, long double p);

// One tail alone, 0 <= k <= n, 0 < p < 1, from the incomplete beta function
// (Abramowitz and Stegun 26.5.24): P(X >= k) = I_p(k, n - k + 1) and
// P(X <= k) = I_q(n - k, k + 1), q = 1 - p, each computed directly. For a
// root search, where a whole BinomialTerms would sum terms it does not need.
long double BinomialAtLeast(std::int32_t n, std::int32_t k, long double p);
long double BinomialAtMost(std::int32_t n, std::int32_t k, long double p);
