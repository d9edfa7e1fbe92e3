#pragma once
// The chi-square test of independence of an r x c table of counts (2 to 6
// rows of 2 to 6 counts), with the share of cells expected below 5; a
// 2 x 2 table with such a cell is Yates-corrected. After it: Cramér's V,
// the adjusted standardised residual of every cell and, when an expected
// count is below 5, the exact test of the table given its margins
// (Freeman-Halton), on the cancellable progress ruler.
//
// Rows: the counts of one table row; every row has as many.
// Numbers recorded: chi_square (yates_chi_square), df, p,
// small_expected_percent, cramers_v, residual_R_C (rows and columns from
// 1), exact_p; where the exact test gave up, monte_carlo_p, monte_carlo_se,
// monte_carlo_tables, monte_carlo_seed; last linear_by_linear_m2 and
// linear_by_linear_p.

#include "ui/analysis_descriptor.h"

// Graph texts: the counts of the table row by row from slot kSlotFirstCount;
// its rows and columns; the result line's values (empty when not shown):
// the statistic (marked Yates-corrected), its degrees of freedom, its
// probability, the percentage of cells expected below 5, the exact p.
enum RxCSlot : int {
  kSlotFirstCount = 1,  // to 36
  kSlotRows = 37,
  kSlotCols = 38,
  kSlotChiSquare = 39,
  kSlotDf = 40,
  kSlotP = 41,
  kSlotSmallPercent = 42,
  kSlotCorrected = 43,  // "Y" for the Yates-corrected statistic
  kSlotExactP = 44,
};

ComputeOutcome RxCReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
