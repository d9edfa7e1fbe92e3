#include "numeric/mantel_haenszel_rate.h"

void MantelHaenszelRate::Add(long double a, long double pt1, long double c, long double pt0) {
  // A stratum with no person-time on one side compares nothing (cases
  // counted in no person-time are not data).
  if (!(pt1 > 0) || !(pt0 > 0)) return;
  const long double t = pt1 + pt0;
  const long double variance = (a + c) * pt1 * pt0 / (t * t);
  AddTerms({.numerator = a * pt0 / t,
            .denominator = c * pt1 / t,
            .observed = a,
            .expected = (a + c) * pt1 / t,
            .variance = variance,
            .log_variance = variance});
}
