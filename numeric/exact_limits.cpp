#include "numeric/exact_limits.h"

#include <cmath>

#include "numeric/binomial.h"
#include "numeric/distributions.h"
#include "numeric/root_finder.h"

namespace {

constexpr int kMaxIterations = 300;
constexpr long double kTolerance = 1e-16L;
// ln of the smallest limit sought, far below any that a count can give.
constexpr long double kLogTiny = -9000;

// The limit where `tail` (rising in the parameter) meets alpha/2 between lo
// and hi, which bracket it.
bool Solve(long double lo, long double hi, long double half_alpha, const std::function<long double(long double)>& tail,
           long double& root) {
  const auto f = [&](long double v) { return tail(v) - half_alpha; };
  return FindRoot(lo, hi, f(lo), f(hi), kMaxIterations, kTolerance, f, root) == kRootFound;
}

}  // namespace

NumericStatus BinomialLowerLimit(std::int32_t x, std::int32_t n, long double alpha, bool mid_p,
                                 long double& lower) {
  if (n < 1 || x < 0 || x > n || !(alpha > 0 && alpha < 1)) return kMainNotComputed;
  if (x == 0) {
    lower = 0;
    return kComputed;
  }
  // P(X >= x) rises from 0 to 1 as the proportion goes from 0 to 1 (the
  // mid-p tail to 1/2 when x = n), and alpha/2 lies below both ends.
  const auto tail = [&](long double p) {
    const long double at_least = BinomialAtLeast(n, x, p);
    return mid_p ? at_least - BinomialPoint(n, x, p) / 2 : at_least;
  };
  // Solved in ln p, so that tiny limits keep their relative precision.
  long double root = 0;
  if (!Solve(kLogTiny, 0, alpha / 2, [&](long double u) { return tail(std::exp(u)); }, root)) {
    return kMainNotComputed;
  }
  lower = std::exp(root);
  return kComputed;
}

NumericStatus PoissonLimits(std::int32_t x, long double alpha, long double& lower, long double& upper) {
  if (x < 0 || !(alpha > 0 && alpha < 1)) return kMainNotComputed;
  // P(Y >= x | mu) = P(x, mu) and P(Y <= x | mu) = Q(x + 1, mu), the
  // regularized incomplete gamma functions (Abramowitz and Stegun 26.4.21),
  // each read as the tail it is rather than as 1 minus the other.
  const auto at_least = [&](long double mu) {
    long double p = 0, q = 1;
    RegularizedGamma(x, mu, p, q);
    return p;
  };
  const auto at_most = [&](long double mu) {
    long double p = 0, q = 1;
    RegularizedGamma(x + 1.0L, mu, p, q);
    return -q;  // falls as mu rises: negated to rise
  };
  const long double x_real = x;
  const long double far = x_real + 20 * std::sqrt(x_real + 1) + 20;
  long double lo = 0, hi = 0;
  if (x > 0) {
    if (!Solve(kLogTiny, std::log(x_real), alpha / 2, [&](long double u) { return at_least(std::exp(u)); }, lo)) {
      return kMainNotComputed;
    }
    lo = std::exp(lo);
  }
  if (!Solve(x_real, far, -alpha / 2, at_most, hi)) return kMainNotComputed;
  lower = lo;
  upper = hi;
  return kComputed;
}
