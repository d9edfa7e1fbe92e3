/*
 * Evaluates the chi-square and Student t density curves through logarithms, so that large gamma
 * values cancel before the exponential.
 */
#include "numeric/densities.h"

#include <cmath>
#include <limits>

#include "numeric/log_gamma.h"

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

}  // namespace

long double ChiSquareDensity(long double x, long df) {
  const long double half = df / 2.0L;
  if (x < 0) return 0;
  // Handled apart because log(0) is infinite, and for df = 2 it would be multiplied by zero.
  if (x == 0) {
    if (df == 1) return std::numeric_limits<long double>::infinity();
    return df == 2 ? 0.5L : 0;
  }
  return std::exp((half - 1) * std::log(x) - x / 2 - half * std::log(2.0L) - LogGamma(half));
}

long double StudentTDensity(long double t, long df) {
  const long double v = static_cast<long double>(df);
  return std::exp(LogGamma((v + 1) / 2) - LogGamma(v / 2) - 0.5L * std::log(v * kPi) -
                  (v + 1) / 2 * std::log1p(t * t / v));
}
