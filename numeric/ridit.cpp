#include "numeric/ridit.h"

#include <cmath>

#include "numeric/distributions.h"

NumericStatus RankSumTest(std::span<const std::int32_t> reference, std::span<const std::int32_t> compared,
                          RiditResult& result) {
  long double n1 = 0, n2 = 0;
  for (std::size_t c = 0; c < reference.size(); ++c) {
    n1 += reference[c];
    n2 += compared[c];
  }
  if (n1 == 0 || n2 == 0) return kRiditEmptyGroup;

  result.ridits.assign(reference.size(), 0);
  long double below = 0, mean = 0, cubes = 0;
  for (std::size_t c = 0; c < reference.size(); ++c) {
    result.ridits[c] = (below + reference[c] / 2.0L) / n1;
    below += reference[c];
    mean += compared[c] * result.ridits[c];
    const long double t = static_cast<long double>(reference[c]) + compared[c];
    cubes += t * t * t;
  }
  result.mean_ridit = mean / n2;

  // SE^2 = (N + 1) / (12 N1 N2) [1 - sum (t^3 - t) / (N^3 - N)], written as
  // the sum of its parts; ties in one category alone make it 0.
  const long double n = n1 + n2;
  const long double inner = (n2 + 1) / n1 + 1 + 1 / (n1 * (n - 1)) - cubes / (n1 * n * (n - 1));
  // Only rounding can leave a spread of one category a few ulps from 0.
  if (inner <= 1e-12L * (1 + (n2 + 1) / n1)) return kRiditNoSpread;
  result.se = std::sqrt(inner) / (2 * std::sqrt(3 * n2));
  result.z = (result.mean_ridit - 0.5L) / result.se;
  ChiSquareProb(result.z * result.z, 1, result.p);
  return kComputed;
}
