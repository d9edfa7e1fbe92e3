#pragma once
// Measures and tests of one two-by-two table, shared by the cohort,
// case-control, person-time and screening analyses.
//
// Cells: A exposed cases (row 1, column 1), B exposed non-cases, C unexposed
// cases, D unexposed non-cases; N = A + B + C + D. For person-time data the
// row totals are person-time. Limits use the critical value `z` the caller
// passes (the ZValue setting). All arithmetic is in extended precision, so no
// product of counts overflows.
//
// Each routine returns a status (numeric/status.h); results that were not
// computed keep the value they had, 0 where the routine presets them.

#include <cstdint>

#include "numeric/status.h"

// N (AD - BC)^2 / ((A+B)(C+D)(A+C)(B+D)). kMainNotComputed when the product
// of the margins is <= 0.
NumericStatus ChiSquareUncorrected(long double a, long double b, long double c, long double d,
                                   long double& chi);

// N max(0, |AD - BC| - N/2)^2 / (the same product); kMainNotComputed when
// the product is 0. A table with |AD - BC| <= N/2 gives 0 (p = 1).
NumericStatus ChiSquareYates(long double a, long double b, long double c, long double d,
                             long double& chi);

// Risk ratio with Katz's log limits and risk difference with its
// large-sample limits. All six are set to 0 first.
struct RiskRatioDiffResult {
  long double RR = 0, RRUpper = 0, RRLower = 0;
  long double RD = 0, RDUpper = 0, RDLower = 0;
};
// Flags of RiskRatioDiff: a row total is <= 0 (no difference); A+B or C is 0
// (no ratio); A or C is 0 (no ratio limits). The ratio flags end the call.
inline constexpr NumericStatus kNoRiskDifference = 1;
inline constexpr NumericStatus kNoRiskRatio = 2;
inline constexpr NumericStatus kNoRiskRatioLimits = 4;
NumericStatus RiskRatioDiff(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                            long double z, RiskRatioDiffResult& result);

// Odds ratio AD/BC with Woolf's logit limits. kMainNotComputed when BC <= 0
// (nothing written); kSecondaryNotComputed when ABD <= 0 (OR written, the
// limits not).
struct OddsRatioResult {
  long double OR = 0, Upper = 0, Lower = 0;
};
NumericStatus OddsRatioCI(long double a, long double b, long double c, long double d,
                          long double z, OddsRatioResult& result);

// Rate ratio and rate difference of A cases in PT1 exposed person-time and
// C cases in PT0 unexposed person-time. ZStat is the signed test statistic
// (A - E)/sqrt(V) given A + C; the difference has test-based limits
// RD (1 +- z/ZStat), the ratio log limits. All seven are set to 0 first.
struct RateRatioDiffResult {
  long double ZStat = 0;
  long double RR = 0, RRUpper = 0, RRLower = 0;
  long double RD = 0, RDUpper = 0, RDLower = 0;
};
// Flags of RateRatioDiff: (A + C) PT1 PT0 <= 0 (no difference, no ZStat);
// PT1 PT0 C <= 0 (no ratio); A C <= 0 (no ratio limits); ZStat = 0 (no
// difference limits). The ratio flags end the call.
inline constexpr NumericStatus kNoRateDifference = 1;
inline constexpr NumericStatus kNoRateRatio = 2;
inline constexpr NumericStatus kNoRateRatioLimits = 4;
inline constexpr NumericStatus kNoRateDifferenceLimits = 8;
NumericStatus RateRatioDiff(long double a, long double pt1, long double c, long double pt0,
                            long double z, RateRatioDiffResult& result);

// Accuracy of a screening test. A test positive and diseased, B positive and
// not diseased, C negative and diseased, D negative and not diseased.
struct TestAccuracyResult {
  long double Sens = 0, Spec = 0, PPV = 0, NPV = 0;
};
// Flags of TestAccuracy, one per ratio whose denominator is <= 0; a skipped
// ratio keeps its value.
inline constexpr NumericStatus kNoSensitivity = 1;
inline constexpr NumericStatus kNoSpecificity = 2;
inline constexpr NumericStatus kNoPositivePredictive = 4;
inline constexpr NumericStatus kNoNegativePredictive = 8;
NumericStatus TestAccuracy(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                           TestAccuracyResult& result);
