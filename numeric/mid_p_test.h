#pragma once
// The mid-p exact test of independence in a two-by-two table a, b / c, d:
// the conditional (hypergeometric) distribution of a given the margins, the
// observed table counted half (Lancaster, JASA 56 (1961) 223-234; Rothman,
// Greenland and Lash, Modern Epidemiology, 3rd ed. (2008), chapter 14).
//
//   lower = P(X < a) + P(X = a)/2,   upper = P(X > a) + P(X = a)/2,
//   one-sided = min(lower, upper),   two-sided = 2 one-sided,
//
// the two-sided rule of doubling the smaller one-sided mid-p (which never
// exceeds 1, as lower + upper = 1). Each tail is summed from its own terms.

#include <cstdint>

#include "numeric/status.h"

struct MidPTest {
  long double lower = 0, upper = 0, one_sided = 0, two_sided = 0;
};

// Cells >= 0 with a positive total and both rows non-empty (a row or column
// total of 0 leaves one table, tested as lower = upper = 1/2). Returns
// kMainNotComputed (result untouched) for a negative cell or an empty
// table.
NumericStatus MidPExactTest(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, MidPTest& result);
