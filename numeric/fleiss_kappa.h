#pragma once
// Agreement of several raters: Fleiss' kappa from a table of N subjects by
// k categories, cell (i, j) the number of the subject's n raters who chose
// category j, every row summing to the same n.
// Fleiss, Measuring nominal scale agreement among many raters, Psychol.
// Bull. 76 (1971) 378-382:
//   p_j = sum_i n_ij / (N n),  P_i = (sum_j n_ij^2 - n) / (n (n - 1))
//   kappa = (mean P_i - sum p_j^2) / (1 - sum p_j^2).
// Its standard error under no agreement beyond chance, Fleiss, Nee and
// Landis, Psychol. Bull. 86 (1979) 974-977:
//   se0^2 = 2 / (N n (n - 1)) ((sum p_j q_j)^2 - sum p_j q_j (q_j - p_j)) / (sum p_j q_j)^2
// and the test z = kappa / se0, two-sided p from the normal tails.

#include <span>

#include "numeric/status.h"

struct FleissKappaResult {
  long double raters = 0;            // n
  long double observed = 0;          // mean P_i, the agreement observed
  long double expected = 0;          // sum p_j^2, the agreement by chance
  long double kappa = 0;
  long double se0 = 0;
  long double z = 0;
  long double p_two_sided = 1;
};

// counts holds `subjects` rows of `categories` non-negative whole counts,
// row after row. kMainNotComputed (result kept) with fewer than 2 subjects
// or categories, rows of unequal sums or of fewer than 2 raters, or every
// rating in one category.
NumericStatus FleissKappa(std::span<const long double> counts, int subjects, int categories, FleissKappaResult& result);
