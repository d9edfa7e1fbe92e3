/*
 * Sums the coefficients of T into tails in one pass; at odds ratio 1 they are its probabilities up
 * to a common factor, which dividing by the total removes.
 */
#include "numeric/exact_conditional_test.h"

NumericStatus ExactConditionalTestOf(const ExactOddsRatio& exact, ExactConditionalTest& result) {
  const std::vector<long double>& dist = exact.Dist();
  const long double observed_index = static_cast<long double>(exact.TObs() - exact.TMin());
  if (dist.empty() || observed_index < 0 || observed_index >= dist.size()) return kMainNotComputed;
  const std::size_t obs = static_cast<std::size_t>(observed_index);
  long double total = 0, less = 0, greater = 0, two_sided = 0;
  const long double bound = dist[obs] * (1 + 1e-7L);
  for (std::size_t i = 0; i < dist.size(); ++i) {
    total += dist[i];
    // The observed term enters both tails: coefficients 0.5, 1, 0.5 observed in the middle give
    // 0.75 each.
    if (i <= obs) less += dist[i];
    if (i >= obs) greater += dist[i];
    if (dist[i] <= bound) two_sided += dist[i];
  }
  // Negated so that a NaN total fails too.
  if (!(total > 0)) return kMainNotComputed;
  result.less = less / total;
  result.greater = greater / total;
  result.two_sided = two_sided / total < 1 ? two_sided / total : 1;
  return kComputed;
}
