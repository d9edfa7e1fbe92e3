#include "numeric/hypergeometric.h"

#include <algorithm>
#include <cmath>

#include "numeric/log_gamma.h"

// Each term is a ratio of three binomial terms taken at one common
// proportion, and each binomial term is computed by the saddle-point
// expansion of C. Loader, "Fast and accurate computation of binomial
// probabilities" (2000): Stirling's series corrections and the deviance
// x ln(x / m) + m - x, which are small where the terms are large, so no
// logarithm of a large factorial is ever subtracted from another.

namespace {

constexpr long double kLnTwoPi = 1.837877066409345483560659472811235279722794947275566825634L;
constexpr long double kLnSqrtTwoPi = kLnTwoPi / 2;

// ln(n!) - ((n + 1/2) ln n - n + ln sqrt(2 pi)), the error of Stirling's
// formula, for n >= 1. Above 50 the series to n^-9 is exact to the last
// place (the next term is below 1e-21); below, the log-gamma function is.
long double StirlingError(std::int64_t n) {
  const long double x = static_cast<long double>(n);
  if (n <= 50) return LogGamma(x + 1) - (x + 0.5L) * std::log(x) + x - kLnSqrtTwoPi;
  constexpr long double s0 = 1.0L / 12, s1 = 1.0L / 360, s2 = 1.0L / 1260, s3 = 1.0L / 1680, s4 = 1.0L / 1188;
  const long double xx = x * x;
  return (s0 - (s1 - (s2 - (s3 - s4 / xx) / xx) / xx) / xx) / x;
}

// x ln(x / m) + m - x, for x >= 0 and m > 0; near x = m by its series in
// v = (x - m) / (x + m), which keeps the digits the difference would lose.
long double Deviance(long double x, long double m) {
  if (std::fabs(x - m) < 0.1L * (x + m)) {
    const long double v = (x - m) / (x + m);
    const long double v2 = v * v;
    long double sum = (x - m) * v;
    long double power = 2 * x * v;
    for (int j = 1;; ++j) {
      power *= v2;
      const long double next = sum + power / (2 * j + 1);
      if (next == sum) return sum;
      sum = next;
    }
  }
  return x * std::log(x / m) + m - x;
}

// ln of the binomial term C(n, x) p^x q^(n - x), 0 <= x <= n, p + q = 1.
long double LogBinomialTerm(std::int64_t x, std::int64_t n, long double p, long double q) {
  const long double nn = static_cast<long double>(n);
  if (x == 0) return n == 0 ? 0 : p < 0.1L ? -Deviance(nn, nn * q) - nn * p : nn * std::log(q);
  if (x == n) return q < 0.1L ? -Deviance(nn, nn * p) - nn * q : nn * std::log(p);
  const long double xx = static_cast<long double>(x), yy = static_cast<long double>(n - x);
  const long double lc = StirlingError(n) - StirlingError(x) - StirlingError(n - x) - Deviance(xx, nn * p) -
                         Deviance(yy, nn * q);
  return lc - 0.5L * (kLnTwoPi + std::log(xx) + std::log(yy / nn));
}

}  // namespace

Hypergeometric::Hypergeometric(std::int64_t row, std::int64_t column, std::int64_t total)
    : row_(row),
      column_(column),
      total_(total),
      low_(std::max<std::int64_t>(0, row + column - total)),
      high_(std::min(row, column)),
      mode_(std::clamp((row + 1) * (column + 1) / (total + 2), low_, high_)),
      p_(total > 0 ? static_cast<long double>(row) / static_cast<long double>(total) : 0),
      q_(total > 0 ? static_cast<long double>(total - row) / static_cast<long double>(total) : 1) {}

long double Hypergeometric::LogTerm(std::int64_t x) const {
  return LogBinomialTerm(x, column_, p_, q_) + LogBinomialTerm(row_ - x, total_ - column_, p_, q_) -
         LogBinomialTerm(row_, total_, p_, q_);
}
