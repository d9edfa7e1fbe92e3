#pragma once
// The text keys and methods of the standardised analyses: the SMR of
// an observed over an expected count, indirect and direct standardisation.

#include "ui/report_method.h"

enum StandardTextKey {
  kSmrTitle = 2100,            // the SMR window and report
  kSmrMenuItem = 2101,         // the cohort submenu's items
  kIndirectMenuItem = 2102,
  kDirectMenuItem = 2103,
  kObservedLabel = 2104,       // "Observed (O)"
  kExpectedLabel = 2105,       // "Expected (E)"
  kSmrExactLine = 2106,        // the SMR with each method's limits
  kSmrMidPLine = 2107,
  kSmrByarLine = 2108,
  kOneSidedExact = 2109,       // the tests of O against E
  kTwoSidedExact = 2110,
  kTwoSidedMidP = 2111,
  kByarTest = 2112,
  kIndirectTitle = 2113,
  kDirectTitle = 2114,
  kCasesHead = 2115,           // column heads of the strata
  kTimeHead = 2116,
  kReferenceRateHead = 2117,
  kRatesPer = 2118,            // "Rates per"
  kExpectedHead = 2119,
  kObservedTotal = 2120,       // indirect standardisation's totals
  kExpectedTotal = 2121,
  kCrudeRate = 2122,
  kIndirectRate = 2123,
  kStandardCrudeRate = 2124,   // the field of the standard's crude rate
  kNoExpected = 2125,          // the data error of an expected count of 0
  kStandardHead = 2126,
  kSmrSubtitle = 2127,         // the charts' subtitle: "SMR and limits"
  kStrataCountTitle = 2128,    // the number-of-strata dialog
  kStrataCountLabel = 2129,
  kDirectRateLine = 2130,      // directly standardised rate, gamma limits
  kRateRatioLine = 2131,       // the two groups' rates compared
  kRateDifferenceLine = 2132,
  kGroupOne = 2133,
  kGroupTwo = 2134,
  kRatioTest = 2135,           // the z test of the ratio
  kNoStandard = 2136,          // the data error of a standard population of 0
  kNoTimeInStratum = 2137,     // ... of a weighted stratum without time
  kCasesHead2 = 2138,          // the second group's heads
  kTimeHead2 = 2139,
  kDirectSubtitle = 2140,      // the direct chart's subtitle
  kIndirectRateNone = 2141,    // no standard crude rate given
};

// The methods the standardised reports name in their Methods block and the
// JSON (ui/report_method.h); only these reports name them, so they stand
// here with texts of this range.
inline constexpr ReportMethod kMethodSmrExact{"smr_exact_lower", "garwood_exact", 2162};
inline constexpr ReportMethod kMethodSmrMidP{"smr_mid_p_lower", "poisson_mid_p", 2163};
inline constexpr ReportMethod kMethodSmrByar{"smr_byar_lower", "byar", 2164};
inline constexpr ReportMethod kMethodSmrTests{"exact_two_sided", "poisson_doubled_tail", 2165};
inline constexpr ReportMethod kMethodDirectGamma{"standard_rate_1_lower", "fay_feuer_gamma", 2166};
inline constexpr ReportMethod kMethodDirectComparison{"rate_ratio", "boyle_parkin_normal", 2167};
inline constexpr ReportMethod kMethodCrudeRateExact{"crude_rate_lower", "garwood_exact", 2168};
inline constexpr ReportMethod kMethodGroupCrudeRateExact{"crude_rate_1_lower", "garwood_exact", 2168};
inline constexpr ReportMethod kMethodIndirectRate{"indirect_rate_lower", "smr_exact_times_standard", 2169};
// The foot notes of the report-style charts.
inline constexpr int kSmrChartNote = 2160;
inline constexpr int kDirectChartNote = 2161;

