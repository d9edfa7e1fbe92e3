#pragma once
// Ridit analysis of two groups over ordered categories: the ridits of the
// categories in the reference group, and the mean ridit of the compared
// group tested against 1/2 (I. D. J. Bross, How to use ridit analysis,
// Biometrics 14 (1958) 18-38; its standard error is that of the
// Mann-Whitney statistic with the correction for ties).

#include <cstdint>
#include <span>
#include <vector>

#include "numeric/status.h"

struct RiditResult {
  std::vector<long double> ridits;  // one per category
  long double mean_ridit = 0;       // of the compared group
  long double se = 0;
  long double z = 0;                // (mean ridit - 1/2) / se
  long double p = 1;                // two-sided, from z^2 on one degree of freedom
};

// Status of RankSumTest beside kComputed.
inline constexpr NumericStatus kRiditEmptyGroup = 200;  // a group has no subject
inline constexpr NumericStatus kRiditNoSpread = 201;    // every subject in one category: se = 0

// `reference` and `compared` hold the counts of each category, in order,
// both of the same length (>= 1), every count >= 0. With kRiditNoSpread
// the ridits and the mean ridit are filled, z and p are not.
NumericStatus RankSumTest(std::span<const std::int32_t> reference, std::span<const std::int32_t> compared,
                          RiditResult& result);
