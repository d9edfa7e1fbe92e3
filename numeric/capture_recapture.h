#pragma once
// Two-source capture-recapture: the size of a population from two
// overlapping lists, N1 found by source 1, N2 by source 2, M by both.
//
// Chapman's nearly unbiased estimate (Chapman, Univ. California Publ.
// Statist. 1 (1951) 131-160) and the variance of Seber (The Estimation of
// Animal Abundance, 2nd ed., 1982, 3.1.1):
//   N = (N1 + 1)(N2 + 1) / (M + 1) - 1, rounded to the nearest integer
//       (halves away from zero);
//   V = (N1 + 1)(N2 + 1)(N1 - M)(N2 - M) / ((M + 1)^2 (M + 2));
//   completeness C1 = N1 / N, C2 = N2 / N, C12 = (N1 + N2 - M) / N.
// All products are taken in extended precision: no count product wraps.

#include <cstdint>

#include "numeric/status.h"

struct CaptureRecaptureResult {
  long double Seen = 0;      // N1 + N2 - M, the distinct subjects observed
  long double Estimate = 0;  // N, an integer
  long double Variance = 0;
  long double C1 = 0, C2 = 0, C12 = 0;
};

// kSecondaryNotComputed when M exceeds N1 or N2 (checked first),
// kMainNotComputed when N <= 0; nothing is written then. Counts are >= 0.
NumericStatus CaptureRecapture(std::int64_t n1, std::int64_t n2, std::int64_t m, CaptureRecaptureResult& result);
