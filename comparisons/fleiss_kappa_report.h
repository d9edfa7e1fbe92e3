#pragma once
// Agreement of several raters: Fleiss' kappa from a table of subjects by
// categories, each cell the number of the subject's raters who chose the
// category (numeric/fleiss_kappa.h), with its standard error under no
// agreement beyond chance and the test of kappa = 0.
//
// Values: one row per subject, its counts for the categories A, B, ...
// (2 to 6; the window has 6, the runner takes the number of its first
// row), the categories after the last one chosen left out. A row of zeros
// is no subject and is left out; every other row must sum to the same
// number of raters.
//
// Numbers recorded: subjects, raters, categories, proportion_A ..,
// observed_agreement, expected_agreement, kappa, kappa_se_null, z,
// p_two_sided.

#include "ui/analysis_descriptor.h"
#include "ui/report_method.h"

inline constexpr int kFleissTitleKey = 2230;
inline constexpr int kFleissSubjectsKey = 2231;
inline constexpr int kFleissRatersKey = 2232;
inline constexpr int kFleissCategoriesKey = 2233;
inline constexpr int kFleissCategoryHeadKey = 2234;
inline constexpr int kFleissSeKey = 2235;
inline constexpr int kFleissTwoSidedKey = 2236;
inline constexpr ReportMethod kMethodFleissKappa{"kappa_se_null", "fleiss_nee_landis_1979", 2237};
inline constexpr int kFleissUnequalRowsKey = 2239;
inline constexpr int kFleissOneCategoryKey = 2240;
// The bars' caption in the chart: the share of the ratings.
inline constexpr int kFleissShareKey = 2241;

ComputeOutcome FleissKappaReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                 GraphText& graph);
