#include "numeric/binomial_limits.h"

#include <algorithm>
#include <cmath>

#include "numeric/binomial.h"
#include "numeric/incomplete_beta.h"
#include "numeric/normal_quantile.h"
#include "numeric/root_finder.h"

namespace {

constexpr int kMaxSteps = 200;
constexpr long double kTolerance = 1e-12L;  // relative, on the limit
// Widenings of the bracket around the first guess before the search falls
// back to the whole of (0, 1).
constexpr int kWidenings = 12;

}  // namespace

int BinomialLimit(bool lower, bool mid_p, std::int32_t x, std::int32_t n, long double alpha,
                  const std::function<bool()>& go_on, long double& limit) {
  if (lower && x == 0) {
    limit = 0;
    return kLimitFound;
  }
  if (!lower && x == n) {
    limit = 1;
    return kLimitFound;
  }
  const long double h = mid_p ? 0.5L : 0, half = alpha / 2;
  // The tail at the ends of the bracket, where the beta function is not asked:
  // at p = 0 all the mass is on 0, at p = 1 on n.
  const auto at_end = [&](long double p) {
    const long double point = p <= 0 ? x == 0 : x == n;  // P(X = x)
    const long double tail = lower ? (p <= 0 ? 0 : 1) : (p <= 0 ? 1 : 0);
    return tail - h * point - half;
  };
  // Only the tail the equation needs, computed directly.
  bool stopped = false;
  const auto f = [&](long double p) -> long double {
    if (p <= 0 || p >= 1) return at_end(p);
    if (stopped || !go_on()) {
      stopped = true;
      return 0;  // ends the search at once
    }
    const long double tail = lower ? BinomialAtLeast(n, x, p) : BinomialAtMost(n, x, p);
    return tail - (mid_p ? h * BinomialPoint(n, x, p) : 0) - half;
  };
  // Each value of f costs a continued fraction of hundreds of terms at large
  // n, so the search starts from a narrow bracket around the Wilson limit,
  // which differs from the exact and mid-p limits by about a continuity
  // correction (of order 1/n) plus a skewness term (of order the interval's
  // half width over sqrt(x)). The bracket is widened eightfold until f
  // changes sign across it; f is monotone in p, so any bracket with a sign
  // change holds the one root, and Brent's method then needs a few steps
  // instead of some thirty from (0, 1). Its ends are clipped to [0, 1],
  // where f is known without the beta function.
  const long double nn = n, z = NormalQuantile(1 - half);
  const Estimate wilson = WilsonInterval(x, n, z);
  const long double guess = lower ? wilson.lower : wilson.upper;
  long double width = 0.05L * std::fabs(guess - static_cast<long double>(x) / nn) + 2 / nn;
  long double a = 0, b = 1, fa = at_end(0), fb = at_end(1);
  for (int i = 0; i < kWidenings && !stopped; ++i, width *= 8) {
    const long double lo = std::max(guess - width, 0.0L), hi = std::min(guess + width, 1.0L);
    const long double f_lo = f(lo), f_hi = f(hi);
    if ((f_lo <= 0) != (f_hi <= 0) || f_lo == 0) {
      a = lo, b = hi, fa = f_lo, fb = f_hi;
      break;
    }
    if (lo <= 0 && hi >= 1) break;
  }
  if (stopped) return kLimitStopped;
  long double root = 0;
  const int err = FindRoot(a, b, fa, fb, kMaxSteps, kTolerance, f, root);
  if (stopped) return kLimitStopped;
  if (err != kRootFound || root <= 0 || root >= 1) return kLimitNotSolved;
  limit = root;
  return kLimitFound;
}

Estimate WilsonInterval(std::int32_t x, std::int32_t n32, long double z) {
  const long double n = n32, p = x / n, z2 = z * z;
  const long double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const long double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  // At x = 0 centre and half are equal in exact arithmetic, so the clamp removes a rounding error
  // below 0.
  return Estimate::With(p, std::max(centre - half, 0.0L), std::min(centre + half, 1.0L));
}

Estimate AgrestiCoullInterval(std::int32_t x, std::int32_t n32, long double z) {
  const long double n = n32, z2 = z * z, size = n + z2;
  const long double centre = (x + z2 / 2) / size;
  const long double half = z * std::sqrt(centre * (1 - centre) / size);
  // The value reported is x/n, not the shifted centre; n is long double here, so the division is
  // not integral.
  return Estimate::With(x / n, std::max(centre - half, 0.0L), std::min(centre + half, 1.0L));
}

Estimate JeffreysInterval(std::int32_t x, std::int32_t n, long double alpha) {
  const long double a = x + 0.5L, b = n - x + 0.5L;
  const long double lower = x == 0 ? 0 : BetaQuantile(a, b, alpha / 2);
  const long double upper = x == n ? 1 : BetaQuantile(a, b, 1 - alpha / 2);
  return Estimate::With(static_cast<long double>(x) / n, lower, upper);
}

int BlakerLimit(bool lower, std::int32_t x, std::int32_t n, long double alpha, const std::function<bool()>& go_on,
                long double& limit) {
  // The upper limit of x is 1 less the lower limit of n - x: the
  // acceptability is the same with successes and failures exchanged.
  if (!lower) {
    long double mirrored = 0;
    const int status = BlakerLimit(true, n - x, n, alpha, go_on, mirrored);
    if (status == kLimitFound) limit = 1 - mirrored;
    return status;
  }
  if (x == 0) {
    limit = 0;
    return kLimitFound;
  }
  long double exact = 0;
  const int status = BinomialLimit(true, false, x, n, alpha, go_on, exact);
  if (status != kLimitFound) return status;
  const long double estimate = static_cast<long double>(x) / n;
  bool stopped = false;
  const auto accepted = [&](long double p) {
    if (!go_on()) stopped = true;
    return !stopped && BlakerAcceptability(n, x, p) > alpha;
  };
  // Below the exact limit the acceptability is at most P(X >= x) plus a
  // lower tail no larger, so at most alpha: the search starts there.
  const long double cell = (estimate - exact) / kBlakerCells;
  long double low = exact, high = estimate;
  for (int i = 1; i <= kBlakerCells; ++i) {
    const long double p = i == kBlakerCells ? estimate : exact + i * cell;
    if (accepted(p)) {
      high = p;
      break;
    }
    if (stopped) return kLimitStopped;
    low = p;
  }
  if (stopped) return kLimitStopped;
  while (high - low > 1e-13L * high) {
    const long double middle = (low + high) / 2;
    (accepted(middle) ? high : low) = middle;
    if (stopped) return kLimitStopped;
  }
  limit = high;
  return kLimitFound;
}
