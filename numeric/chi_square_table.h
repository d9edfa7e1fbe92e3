#pragma once
// The chi-square test of independence of an R x C table of counts (at most
// 6 x 6), with the count of cells whose expected value is small, and the
// cell-by-cell measures read beside it: Cramér's V and the adjusted
// standardised residuals.

#include <cstdint>
#include <span>
#include <vector>

// What ChiSquareTable found, beside the statistic.
enum ChiSquareTableCode : int {
  kChiSquareNoSmallCells = 0,   // every expected value is 5 or more
  // 1 to 36: that many cells have an expected value below 5
  kChiSquareEmptyMargin = 100,  // a row or a column total is 0: nothing computed
  kChiSquareBelowOne = 101,     // an expected value is below 1: the test is not valid
  kChiSquareCorrected = 200,    // a 2 x 2 table with small cells, Yates-corrected;
                                // 200 + the number of small cells
};

inline constexpr int kMaxTableSide = 6;

struct ChiSquareTableResult {
  int code = kChiSquareEmptyMargin;
  long double chi_square = 0;  // the statistic of the code: Yates-corrected from 200 on
  long double pearson = 0;     // the uncorrected statistic, whatever the code
};

// Tests the table `counts` (rows x cols, row by row, every count >= 0;
// 1 <= rows, cols <= 6). The margins are checked before any expected value
// is formed, so an empty row or column gives kChiSquareEmptyMargin and no
// division by zero. For a 2 x 2 table with an expected value below 5 the
// Yates term max(0, |O - E| - 1/2)^2 / E is summed, so a table that agrees
// with independence within half a count gives 0.
ChiSquareTableResult ChiSquareTable(std::span<const std::int32_t> counts, int rows, int cols);

// Cramér's V = sqrt(X^2 / (N (min(rows, cols) - 1))) of the uncorrected
// statistic (H. Cramér, Mathematical Methods of Statistics, 1946, 21.9).
// Only for tables without an empty margin.
long double CramersV(long double pearson, long double total, int rows, int cols);

// The adjusted standardised residual of every cell, row by row:
// (O - E) / sqrt(E (1 - R/N) (1 - C/N)), approximately standard normal
// under independence (S. J. Haberman, The analysis of residuals in
// cross-classified tables, Biometrics 29 (1973) 205-220). Only for tables
// without an empty margin; a cell of a row or column that holds the whole
// table has no residual and gives 0.
std::vector<long double> AdjustedResiduals(std::span<const std::int32_t> counts, int rows, int cols);
