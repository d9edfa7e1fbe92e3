#include "numeric/matched_pairs.h"

#include <cmath>

#include "numeric/distributions.h"

NumericStatus McNemarChi(long double b, long double c, long double& chi) {
  if (b + c == 0) return kMainNotComputed;
  const long double corrected = std::fabs(b - c) - 1;
  chi = corrected * corrected / (b + c);
  return kComputed;
}

NumericStatus MatchedPairsOR(std::int32_t b, std::int32_t c, long double& odds_ratio,
                             long double& chi) {
  if (c != 0) odds_ratio = static_cast<long double>(b) / c;
  return McNemarChi(b, c, chi) == kMainNotComputed ? kSecondaryNotComputed : kComputed;
}

NumericStatus Matched12OR(std::int32_t n1, std::int32_t n2, std::int32_t n3, std::int32_t n4,
                          long double z, Matched12Result& result) {
  const long double e1 = n1, e2 = n2, e3 = n3, e4 = n4;
  if (e3 + e4 <= 0) return kMainNotComputed;
  result.OR = (e1 + 2 * e2) / (e4 + 2 * e3);
  const long double t = e1 + 2 * e2 - 2 * e3 - e4;
  // The continuity correction takes the half off |T|, so the same sets coded
  // the other way round (exposure and non-exposure exchanged) give the same
  // statistic; a T of 0 gives 0, not a negative distance.
  const long double corrected = std::fabs(t) > 0.5L ? std::fabs(t) - 0.5L : 0;
  result.ZStat = corrected / std::sqrt(2 * (e1 + e2 + e3 + e4));
  if (t == 0 || result.OR <= 0) {
    // No test-based limits: at T = 0 the exponents are undefined, and a power
    // of a zero ratio is 0 or infinite depending on the exponent's sign.
    result.Upper = 0;
    result.Lower = 0;
    return kComputed;
  }
  const long double side = result.OR >= 1 ? 1 : -1;
  result.Upper = Power(result.OR, 1 + side * z / result.ZStat);
  result.Lower = Power(result.OR, 1 - side * z / result.ZStat);
  return kComputed;
}
