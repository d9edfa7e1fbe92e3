/*
 * Measures association in a table of counts stored row by row. ChiSquareTable and
 * AdjustedResiduals each rebuild the margins through MarginsOf and derive expected values from
 * them. CramersV takes the uncorrected pearson sum and the table total from its caller, so it
 * needs no counts.
 */
#include "numeric/chi_square_table.h"

#include <cmath>

namespace {

struct Margins {
  std::vector<long double> row, col;
  long double total = 0;
};

Margins MarginsOf(std::span<const std::int32_t> counts, int rows, int cols) {
  Margins m;
  m.row.assign(static_cast<std::size_t>(rows), 0);
  m.col.assign(static_cast<std::size_t>(cols), 0);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      const long double x = counts[static_cast<std::size_t>(i * cols + j)];
      m.row[static_cast<std::size_t>(i)] += x;
      m.col[static_cast<std::size_t>(j)] += x;
      m.total += x;
    }
  return m;
}

bool HasEmptyMargin(const Margins& m) {
  for (long double r : m.row)
    if (r == 0) return true;
  for (long double c : m.col)
    if (c == 0) return true;
  return false;
}

}  // namespace

ChiSquareTableResult ChiSquareTable(std::span<const std::int32_t> counts, int rows, int cols) {
  ChiSquareTableResult result;
  const Margins m = MarginsOf(counts, rows, cols);
  // The default result already carries kChiSquareEmptyMargin.
  if (HasEmptyMargin(m)) return result;

  int small = 0;
  bool below_one = false;
  // A first pass only classifies the expected values, because whether to correct must be known
  // before the first term is summed.
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      const long double e = m.row[static_cast<std::size_t>(i)] * m.col[static_cast<std::size_t>(j)] / m.total;
      if (e < 5) ++small;
      if (e < 1) below_one = true;
    }
  // For the table 3, 1 / 1, 3 every expected value is 2, so small is 4. Each deviation of 1
  // shrinks to 0.5: pearson is 4 * 1/2 = 2, chi_square 4 * 0.25/2 = 0.5, and the code 204.
  const bool corrected = rows == 2 && cols == 2 && small > 0;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      const long double e = m.row[static_cast<std::size_t>(i)] * m.col[static_cast<std::size_t>(j)] / m.total;
      const long double deviation = std::fabs(counts[static_cast<std::size_t>(i * cols + j)] - e);
      result.pearson += deviation * deviation / e;
      const long double yates = corrected ? std::fmax(0.0L, deviation - 0.5L) : deviation;
      result.chi_square += yates * yates / e;
    }
  // An expected value below 1 outranks the count of small cells; in a 2 x 2 table chi_square still
  // holds the corrected sum then.
  if (below_one)
    result.code = kChiSquareBelowOne;
  else
    result.code = corrected ? kChiSquareCorrected + small : small;
  return result;
}

long double CramersV(long double pearson, long double total, int rows, int cols) {
  // Both sides must be at least 2, or the divisor below is 0.
  const int side = rows < cols ? rows : cols;
  return std::sqrt(pearson / (total * (side - 1)));
}

std::vector<long double> AdjustedResiduals(std::span<const std::int32_t> counts, int rows, int cols) {
  const Margins m = MarginsOf(counts, rows, cols);
  std::vector<long double> residuals(static_cast<std::size_t>(rows * cols), 0);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      const long double r = m.row[static_cast<std::size_t>(i)], c = m.col[static_cast<std::size_t>(j)];
      const long double e = r * c / m.total;
      const long double variance = e * (1 - r / m.total) * (1 - c / m.total);
      const std::size_t cell = static_cast<std::size_t>(i * cols + j);
      // The variance is 0 when one row or column holds the whole table; the cell then keeps its
      // initial 0 instead of dividing by zero.
      if (variance > 0) residuals[cell] = (counts[cell] - e) / std::sqrt(variance);
    }
  return residuals;
}
