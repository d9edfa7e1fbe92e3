/*
 * Strata feed one inverse-variance accumulator, whose chi-square then becomes a probability.
 */
#include "numeric/woolf_homogeneity.h"

#include <cmath>

#include "numeric/distributions.h"
#include "numeric/ratio_homogeneity.h"

NumericStatus WoolfOddsHomogeneity(std::span<const OddsStratum> strata, HomogeneityTest& test) {
  RatioHomogeneity q;
  for (const OddsStratum& s : strata) {
    if (s.a + s.b + s.c + s.d <= 0) continue;
    const long double a = s.a + 0.5L, b = s.b + 0.5L, c = s.c + 0.5L, d = s.d + 0.5L;
    // Cells 1, 0, 0, 1 give a ratio of 2.25 / 0.25 = 9 and a variance of 16/3.
    q.Add(a * d / (b * c), 1 / a + 1 / b + 1 / c + 1 / d);
  }
  long double chi = 0, p = 0;
  int df = 0;
  if (!q.ChiSquare(chi, df) || ChiSquareProb(chi, df, p) != kComputed) return kMainNotComputed;
  test = {chi, df, p};
  return kComputed;
}
