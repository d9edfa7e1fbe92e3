/*
 * Measures agreement among raters beyond chance, with a z test against no agreement. One pass over
 * the subject-by-category counts checks them and gathers each subject's agreement and the category
 * totals, from which chance agreement and the null standard error follow. A refusal leaves result
 * untouched.
 */
#include "numeric/fleiss_kappa.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "numeric/normal_area.h"

NumericStatus FleissKappa(std::span<const long double> counts, int subjects, int categories, FleissKappaResult& result) {
  if (subjects < 2 || categories < 2 ||
      counts.size() != static_cast<std::size_t>(subjects) * static_cast<std::size_t>(categories))
    return kMainNotComputed;
  const auto cell = [&](int i, int j) { return counts[static_cast<std::size_t>(i) * categories + j]; };
  long double n = 0;
  for (int j = 0; j < categories; ++j) n += cell(0, j);
  if (n < 2) return kMainNotComputed;

  std::vector<long double> totals(categories, 0);
  long double agreement = 0;
  for (int i = 0; i < subjects; ++i) {
    long double row = 0, squares = 0;
    for (int j = 0; j < categories; ++j) {
      const long double x = cell(i, j);
      if (x < 0) return kMainNotComputed;
      row += x;
      squares += x * x;
      totals[j] += x;
    }
    // n comes from the first subject and scales every row's agreement, so all rows must sum to it.
    if (row != n) return kMainNotComputed;
    // Share of rater pairs agreeing on this subject: counts 2 and 1 give (5 - 3) / (3 * 2) = 1/3.
    agreement += (squares - n) / (n * (n - 1));
  }
  const long double ratings = subjects * n;
  long double expected = 0, pq = 0, skew = 0;
  for (int j = 0; j < categories; ++j) {
    const long double p = totals[j] / ratings, q = 1 - p;
    expected += p * p;
    pq += p * q;
    skew += p * q * (q - p);
  }
  const long double spread = pq * pq - skew;
  // pq equals 1 - expected, kappa's divisor, and is 0 when all ratings share one category; the
  // negated tests also refuse NaN.
  if (!(pq > 0) || !(spread > 0)) return kMainNotComputed;

  FleissKappaResult r;
  r.raters = n;
  r.observed = agreement / subjects;
  r.expected = expected;
  r.kappa = (r.observed - expected) / (1 - expected);
  r.se0 = std::sqrt(2 / (ratings * (n - 1)) * spread) / pq;
  r.z = r.kappa / r.se0;
  r.p_two_sided = 2 * NormalUpperTail(std::fabs(r.z));
  if (r.p_two_sided > 1) r.p_two_sided = 1;
  result = r;
  return kComputed;
}
