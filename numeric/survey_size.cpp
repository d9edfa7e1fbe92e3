/*
 * These are closed-form planning formulas without shared state; the integer inputs are widened to
 * long double before the main arithmetic.
 */
#include "numeric/survey_size.h"

#include <algorithm>
#include <cmath>

SurveySize PrevalenceSurveySize(std::int32_t population, long double d, long double p, long double deff,
                                long double z) {
  const long double n = population;
  const long double zpq = z * z * p * (1 - p);
  // Adding 0.49 rounds up unless the fraction is below about 0.01: 384.16 becomes 385, but 384.005
  // stays 384.
  const long double size = std::round(n * deff * zpq / (d * d * (n - 1) + zpq) + 0.49L);
  if (size > n) return {n, true};
  return {size, false};
}

int MeanHalfWidth(std::int32_t n32, std::int32_t population, long double sd, long double z,
                  long double& half_width) {
  int code = n32 < 30 ? kMeanSmallSample : kMeanHalfWidthDone;
  if (population <= 0 || population < n32) {
    code = kMeanUnlimitedPopulation;
    population = kUnlimitedPopulation;
  }
  // This refusal comes after the notes, so it overrides them, and before the division by sqrt(n).
  if (sd * n32 == 0 || n32 < 0) return kMeanNotComputed;
  const long double n = n32, p = population;
  // A census leaves no sampling error (and P = n = 1 would be 0 / 0).
  half_width = population == n32 ? 0 : z * sd / std::sqrt(n) * std::sqrt((p - n) / (p - 1));
  return code;
}

MedianRanks MedianRankInterval(std::int32_t n32, long double z) {
  const long double n = n32;
  // For n = 100 and z = 1.96 the median rank is 50.5 and h is 9.8, so the limits 40.7 and 60.3 are
  // read at ranks 40 and 61.
  const long double m = (n + 1) / 2, h = z * std::sqrt(n) / 2;
  MedianRanks r;
  r.median = m;
  r.lower = std::max(m - h, 1.0L);
  r.upper = std::min(m + h, n);
  r.first = static_cast<std::int32_t>(std::floor(r.lower));
  r.last = static_cast<std::int32_t>(std::ceil(r.upper));
  return r;
}
