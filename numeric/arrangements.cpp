#include "numeric/arrangements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "numeric/log_gamma.h"

namespace {

constexpr long double kLn10 = 2.302585092994045684017991454684364208L;

// ln(n!) by the log-gamma function: Stirling's series in the library keeps
// an absolute error near n * epsilon, some 1e-13 for a million.
long double LogFactorial(std::int64_t n) { return LogGamma(static_cast<long double>(n) + 1); }

LargeCount Zero() {
  LargeCount count;
  count.log10 = -std::numeric_limits<long double>::infinity();
  count.exact = true;
  return count;
}

// a * b when it is at most kExactLimit.
bool MultiplyWithin(std::uint64_t a, std::uint64_t b, std::uint64_t& product) {
  if (b != 0 && a > kExactLimit / b) return false;
  product = a * b;
  return product <= kExactLimit;
}

}  // namespace

LargeCount Permutations(std::int64_t n, std::int64_t x) {
  if (x < 0 || n < x) return Zero();
  LargeCount count;
  count.log10 = (LogFactorial(n) - LogFactorial(n - x)) / kLn10;
  // n (n - 1) ... (n - x + 1); each factor is at least 2 until the last, so
  // the product passes 10^18 within some sixty factors or ends first.
  std::uint64_t product = 1;
  count.exact = true;
  for (std::int64_t i = n; i > n - x && count.exact; --i)
    count.exact = MultiplyWithin(product, static_cast<std::uint64_t>(i), product);
  if (count.exact) count.value = product;
  return count;
}

LargeCount Combinations(std::int64_t n, std::int64_t x) {
  if (x < 0 || n < x) return Zero();
  const std::int64_t k = std::min(x, n - x);
  LargeCount count;
  count.log10 = (LogFactorial(n) - LogFactorial(x) - LogFactorial(n - x)) / kLn10;
  // C(n - k + i, i) = C(n - k + i - 1, i - 1) (n - k + i) / i, each an
  // integer; the gcd divides i out before the multiplication. The counts
  // grow with i up to k <= n / 2, so the first one past 10^18 ends the loop.
  std::uint64_t c = 1;
  count.exact = true;
  for (std::int64_t i = 1; i <= k && count.exact; ++i) {
    const auto factor = static_cast<std::uint64_t>(n - k + i);
    const auto divisor = static_cast<std::uint64_t>(i);
    const std::uint64_t g = std::gcd(c, divisor);
    count.exact = MultiplyWithin(c / g, factor / (divisor / g), c);
  }
  if (count.exact) count.value = c;
  return count;
}
