#pragma once
// The report of a two-by-two table read as a cross-sectional (prevalence)
// survey: the prevalence of the condition among the exposed, the unexposed
// and everyone, with exact limits; Fisher's exact test and the two
// chi-squares; the prevalence ratio with Taylor-series (Katz) limits and the
// prevalence odds ratio with logit (Woolf) limits.
//
// Cells: a exposed with the condition, b exposed without, c unexposed with,
// d unexposed without. Prevalences read per a scale K of 100, 1000... chosen
// from the smaller prevalence, as the cohort table's attack rates do.
//
// Graph texts filled (RealToStr width, decimals), where the cohort table
// keeps the same quantity:
//   1-3   prevalence ratio, lower, upper limit (4, 2)
//   7, 8  prevalence of the exposed, of the unexposed, per K (5, 2)
//   9     two-sided exact probability (1, 6)   70  one-sided (1, 6)
//   10    K (1, 0)
//   14,15 uncorrected chi-square (1, 2) and its probability (1, 6)
//   16,17 Yates chi-square and its probability
//   20-22 prevalence odds ratio, lower, upper limit (4, 2)
// A value that cannot be computed holds GetStr(kUndefKey).
//
// Numbers recorded, as the report shows them: scale, prevalence_exposed,
// prevalence_unexposed, prevalence_total (per K, each with _lower and
// _upper), fisher_one_sided, fisher_two_sided, chi_square, chi_square_p,
// yates_chi_square, yates_p, prevalence_ratio and prevalence_odds_ratio
// (with _lower and _upper).

#include <cstdint>
#include <string>
#include <vector>

#include "ui/analysis_descriptor.h"

class Interaction;
class ReportSink;

enum CrossSectionalSlot : int {
  kSlotPrevalenceRatio = 1,
  kSlotPrevalenceRatioLower = 2,
  kSlotPrevalenceRatioUpper = 3,
  kSlotPrevalenceExposed = 7,
  kSlotPrevalenceUnexposed = 8,
  kSlotPrevalenceFisherTwoSided = 9,
  kSlotPrevalenceScale = 10,
  kSlotPrevalenceChiSquare = 14,
  kSlotPrevalenceChiSquareP = 15,
  kSlotPrevalenceYates = 16,
  kSlotPrevalenceYatesP = 17,
  kSlotPrevalenceOddsRatio = 20,
  kSlotPrevalenceOddsRatioLower = 21,
  kSlotPrevalenceOddsRatioUpper = 22,
  kSlotPrevalenceFisherOneSided = 70,
};

// The chart's slots by name, as --json lists them (the descriptor's
// chart_slots).
std::vector<ChartSlot> CrossSectionalChartSlots();

// The window's title: "Cross-sectional study, two-by-two table".
std::string CrossSectionalTitle();

// Writes the report after the window's table echo and fills `graph`.
// Counts are >= 0; nothing is refused.
ComputeOutcome CrossSectionalReport(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                    ReportSink& report, Interaction& ui, GraphText& graph);
