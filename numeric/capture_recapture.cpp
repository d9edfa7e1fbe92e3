/*
 * Turns two list sizes and their overlap into a population estimate, writing the result only after
 * both checks pass.
 */
#include "numeric/capture_recapture.h"

#include <cmath>

NumericStatus CaptureRecapture(std::int64_t n1, std::int64_t n2, std::int64_t m, CaptureRecaptureResult& result) {
  if (m > n1 || m > n2) return kSecondaryNotComputed;
  const long double a = static_cast<long double>(n1), b = static_cast<long double>(n2),
                    both = static_cast<long double>(m);
  // Halves away from zero, as every count the program rounds.
  const long double estimate = std::round((a + 1) * (b + 1) / (both + 1) - 1);
  // For counts >= 0 only two empty lists end here, which keeps the divisions by estimate below
  // from dividing by 0.
  if (estimate <= 0) return kMainNotComputed;
  result.Seen = a + b - both;
  result.Estimate = estimate;
  result.Variance = (a + 1) * (b + 1) * (a - both) * (b - both) / ((both + 1) * (both + 1) * (both + 2));
  result.C1 = a / estimate;
  result.C2 = b / estimate;
  // At most 1, since the unrounded estimate is Seen + (a - both)(b - both) / (both + 1).
  result.C12 = result.Seen / estimate;
  return kComputed;
}
