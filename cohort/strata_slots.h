#pragma once
// The graph texts of the stratified cohort and person-time reports, which
// their one chart reads (strata_chart.h). Five texts per row: rows 1 to 10
// for the strata (as many as there are), row 11 for the pooled data; then
// the summary ratio and its limits, and the number of strata k (2 to 10).
// The places do not move with k, so each keeps its name in --json.

// Text j of row r: j = 1 the exposed and 2 the unexposed rate (percent or
// per 100 units of person-time, RealToStr(x, 1, 1)), 3 the ratio, 4 its upper
// and 5 its lower limit (1, 2). A value not computed holds GetStr(kUndefKey) (a
// rate of an empty row stays empty).
constexpr int StrataSlot(int row, int j) { return 5 * (row - 1) + j; }
enum StrataText { kStrataExposed = 1, kStrataUnexposed = 2, kStrataRatio = 3, kStrataUpper = 4, kStrataLower = 5 };
inline constexpr int kMaxStrata = 10;
inline constexpr int kPooledRow = kMaxStrata + 1;
// The summary ratio, its lower and its upper limit (4, 2).
inline constexpr int kSummarySlot = StrataSlot(kPooledRow + 1, 1);
inline constexpr int kSummaryLowerSlot = kSummarySlot + 1;
inline constexpr int kSummaryUpperSlot = kSummarySlot + 2;
// The number of strata (1, 0).
inline constexpr int kStrataCountSlot = 70;
