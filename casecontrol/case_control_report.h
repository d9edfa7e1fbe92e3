#pragma once
// The report of an unmatched case-control two-by-two table: the proportion
// exposed among cases and controls, Fisher's exact test, the uncorrected and
// Yates chi-squares, the odds ratio with Woolf's logit limits, the
// attributable or preventive fraction (vaccine efficacy) with limits, the
// exact (Fisher) and mid-p limits of the odds ratio, and after them the
// conditional maximum-likelihood odds ratio and the mid-p exact test
// (casecontrol/mid_p_block.h).
//
// Cells: a exposed (vaccinated) cases, b exposed controls, c unexposed cases,
// d unexposed controls; the odds ratio is ad/bc. Nothing is refused: with
// b = 0 or c = 0 the odds ratio and its fraction read GetStr(kUndefKey), and
// Fisher's test and the exact limits (an infinite one reads "inf.") are
// reported as for any table.
//
// Graph texts filled (RealToStr width, decimals):
//   1-3   odds ratio, lower, upper logit limit (4, 2)
//   4-6   fraction in percent, lower, upper limit (4, 1)
//   7, 8  exposure among cases, among controls, per K (5, 2)
//   9     two-sided exact probability (1, 6)   70  one-sided (1, 6)
//   10    K (1, 0)
//   13,14 uncorrected chi-square (1, 2) and its probability (1, 6)
//   15,16 Yates chi-square and its probability
// A value that cannot be computed holds GetStr(kUndefKey).
//
// Numbers recorded: scale, exposure_cases, exposure_controls,
// fisher_one_sided, fisher_two_sided, chi_square, chi_square_p,
// yates_chi_square, yates_p, odds_ratio, attributable_fraction or
// preventive_fraction or vaccine_efficacy, each estimate's limits under its
// name with _lower and _upper, and exact_lower, exact_upper, mid_p_lower,
// mid_p_upper, cmle_odds_ratio, mid_p_one_sided, mid_p_two_sided, then
// barnard_p and boschloo_p (ui/unconditional_lines.h).

#include <cstdint>
#include <string>
#include <vector>

#include "casecontrol/odds_fraction.h"
#include "ui/analysis_descriptor.h"

// The graph text slots the report fills and the chart reads (the matched
// reports fill the first six alike).
enum CaseControlSlot : int {
  kSlotOddsRatio = 1,
  kSlotOddsRatioLower = 2,
  kSlotOddsRatioUpper = 3,
  kSlotFraction = 4,
  kSlotFractionLower = 5,
  kSlotFractionUpper = 6,
  kSlotExposureCases = 7,
  kSlotExposureControls = 8,
  kSlotFisherTwoSided = 9,
  kSlotScale = 10,
  kSlotChiSquare = 13,  // then its p, the Yates chi-square and its p
  kSlotChiSquareP = 14,
  kSlotYatesChiSquare = 15,
  kSlotYatesP = 16,
  kSlotFisherOneSided = 70,
};

// The chart's slots by name, as --json lists them (the descriptor's
// chart_slots): the odds ratio and its fraction (as the matched analyses
// have them too) and the table's own.
std::vector<ChartSlot> OddsAndFractionChartSlots();
std::vector<ChartSlot> CaseControlChartSlots();

// The window's title: "Case-control study", or read as vaccine efficacy GetStr(kVaccineEfficacyKey)
// and "Case-control study".
std::string CaseControlTitle(Reading reading);

// GetStr(kVaccineEfficacyKey), "Vaccine efficacy", without its trailing space.
std::string VaccineEfficacy();
// A title of the vaccine reading: VaccineEfficacy(), a space and GetStr(key).
std::string VaccineTitle(int key);

// Writes the report after the table's echo and fills `graph`.
ComputeOutcome CaseControlReport(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, Reading reading,
                                 ReportSink& report, Interaction& ui, GraphText& graph);
