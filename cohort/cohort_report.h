#pragma once
// The report of a cohort two-by-two table: attack rates, Fisher's exact
// test, the two chi-squares, the risk ratio with Katz limits, the risk
// difference, the attributable or preventive fraction (vaccine efficacy) in
// the exposed and in the population, and the odds ratio with logit limits;
// then the block of score and exact limits and the number needed
// (cohort/risk_comparison_block.h).
//
// Cells: a exposed (vaccinated) ill, b exposed not ill, c unexposed ill,
// d unexposed not ill. Attack rates and differences are given per a scale K
// of 100, 1000, 10000... chosen from the smallest attack rate.
//
// Graph texts filled (RealToStr width, decimals):
//   1-3   risk ratio, lower, upper limit (4, 2)
//   4-6   risk difference, lower, upper limit, times K (4, 2)
//   7, 8  attack rate of the exposed, of the unexposed row, per K (5, 2)
//   9     two-sided exact probability (1, 6)   70  one-sided (1, 6)
//   10    K (1, 0)
//   11-13 fraction in percent, lower, upper limit (4, 1)
//   14,15 uncorrected chi-square (1, 2) and its probability (1, 6)
//   16,17 Yates chi-square and its probability
//   20-22 odds ratio, lower, upper limit (4, 2)
// A value that cannot be computed holds GetStr(kUndefKey), the text the report
// prints in its place.
//
// Numbers recorded, as the report shows them: attack_rate_exposed,
// attack_rate_unexposed, attack_rate_total, scale, fisher_one_sided,
// fisher_two_sided, chi_square, chi_square_p, yates_chi_square, yates_p,
// risk_ratio, risk_difference (times K), attributable_fraction,
// population_risk_difference (times K), population_attributable_fraction,
// preventive_fraction or, read as vaccine efficacy, vaccine_efficacy,
// population_preventive_fraction, odds_ratio (fractions in percent); each
// limit under the same name with _lower and _upper.
// The closing block's numbers are listed in its header; after it
// barnard_p and boschloo_p (ui/unconditional_lines.h).

#include <cstdint>
#include <string>
#include <vector>

#include "ui/analysis_descriptor.h"

class Interaction;
class ReportSink;

// The graph text slots the report fills and the chart reads.
enum CohortSlot : int {
  kSlotRiskRatio = 1,
  kSlotRiskRatioLower = 2,
  kSlotRiskRatioUpper = 3,
  kSlotRiskDifference = 4,
  kSlotRiskDifferenceLower = 5,
  kSlotRiskDifferenceUpper = 6,
  kSlotAttackRateExposed = 7,
  kSlotAttackRateUnexposed = 8,
  kSlotFisherTwoSided = 9,
  kSlotScale = 10,
  kSlotFraction = 11,
  kSlotFractionLower = 12,
  kSlotFractionUpper = 13,
  kSlotChiSquare = 14,
  kSlotChiSquareP = 15,
  kSlotYatesChiSquare = 16,
  kSlotYatesP = 17,
  kSlotOddsRatio = 20,
  kSlotOddsRatioLower = 21,
  kSlotOddsRatioUpper = 22,
  kSlotFisherOneSided = 70,
};

// The chart's slots by name, as --json lists them (the descriptor's
// chart_slots).
std::vector<ChartSlot> CohortChartSlots();

// The two readings of the table: exposure and illness, or vaccination and
// illness (which changes the row labels and names the preventive fraction
// vaccine efficacy).
inline constexpr char kOrdinaryMode = 'O';
inline constexpr char kVaccineMode = ' ';

// The window's title of the reading: "Cohort study, two-by-two table", or GetStr(kVaccineEfficacyKey) +
// "cohort study" read as vaccine efficacy.
std::string CohortTitle(char Mode);

// Writes the report (after the window's table echo; the window ends it
// with its end mark) and fills `graph`.
// Counts are >= 0. Nothing is refused: a value that cannot be computed
// shows GetStr(kUndefKey) in its place.
ComputeOutcome CohortReport(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, char Mode,
                            ReportSink& report, Interaction& ui, GraphText& graph);
