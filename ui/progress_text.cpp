/*
 * Computes the gauge's texts from plain numbers, in long double so that done times 100 cannot
 * overflow 32 bits.
 */
#include "ui/progress_text.h"

#include <algorithm>
#include <cmath>

#include "ui/conversions.h"

std::string GaugeCompletedText(std::int32_t done, std::int32_t total) {
  long double percent = static_cast<long double>(done) * 100.0L / static_cast<long double>(total);
  return "Completed: " + RealToStr(percent, 3, 0) + "%";
}

int GaugeCompletedCells(std::int32_t done, std::int32_t total) {
  if (total <= 0) return 0;
  // Truncated, so a cell counts only once complete: 1 of 3 is 16.67 cells and shows 16. The clamp
  // below covers done outside 0 to total.
  long double cells = std::trunc(static_cast<long double>(done) / static_cast<long double>(total) * kGaugeCells);
  return static_cast<int>(std::clamp(cells, 0.0L, static_cast<long double>(kGaugeCells)));
}

std::string GaugeBar(int completedCells) {
  completedCells = std::clamp(completedCells, 0, kGaugeCells);
  return Replicate("░", completedCells) + Replicate("▓", kGaugeCells - completedCells);
}
