#pragma once
// Survey planning and reading: the sample size of a prevalence survey, the
// half-width of a mean's interval with the finite-population correction,
// and the ranks that bound a median's interval.

#include <cstdint>

// Subjects needed to estimate a prevalence p within +/- d (both fractions in
// (0, 1)) in a population of N >= 1, with design effect D > 0 and
// two-sided deviate z:
//   n = N D z^2 p q / (d^2 (N - 1) + z^2 p q) + 0.49, to the nearest whole number
// (the design effect multiplies the size after the finite-population
// correction). A size above N is capped at N, the whole population, and
// `capped` says so.
struct SurveySize {
  long double subjects = 0;
  bool capped = false;
};
SurveySize PrevalenceSurveySize(std::int32_t population, long double precision, long double prevalence,
                                long double design_effect, long double z);

// Notes and refusals of MeanHalfWidth.
inline constexpr int kMeanHalfWidthDone = 0;
inline constexpr int kMeanSmallSample = 100;       // n < 30: the interval is approximate
inline constexpr int kMeanUnlimitedPopulation = 101;  // population <= 0 or < n: taken as unlimited
inline constexpr int kMeanNotComputed = 200;        // SD * n = 0 or a negative count

// The population taken for unlimited.
inline constexpr std::int32_t kUnlimitedPopulation = 999999999;

// Half-width z SD / sqrt(n) sqrt((P - n) / (P - 1)) of the interval of a
// mean of n values with standard deviation SD, from a population of P. A
// census (P = n, including P = n = 1) has half-width 0. Returns one of the
// codes above; with kMeanNotComputed `half_width` is untouched.
int MeanHalfWidth(std::int32_t n, std::int32_t population, long double sd, long double z,
                  long double& half_width);

// The rank of the median of n >= 1 ordered values, (n + 1) / 2, and the
// ranks (n + 1) / 2 -/+ z sqrt(n) / 2 of its confidence limits, clipped to
// [1, n]; `first` and `last` are those ranks rounded outward, the values to
// read in the ordered list.
struct MedianRanks {
  long double median = 0, lower = 0, upper = 0;
  std::int32_t first = 0, last = 0;
};
MedianRanks MedianRankInterval(std::int32_t n, long double z);
