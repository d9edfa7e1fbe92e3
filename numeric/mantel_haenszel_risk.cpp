#include "numeric/mantel_haenszel_risk.h"

void MantelHaenszelRisk::Add(long double a, long double b, long double c, long double d) {
  const long double n1 = a + b, n0 = c + d, m1 = a + c, m0 = b + d, n = n1 + n0;
  if (n <= 0) return;
  AddTerms({.numerator = a * n0 / n,
            .denominator = c * n1 / n,
            .observed = a,
            .expected = n1 * m1 / n,
            // A stratum of one has a zero margin, so its term is 0 (not 0/0).
            .variance = n > 1 ? n1 * n0 * m1 * m0 / (n * n * (n - 1)) : 0,
            .log_variance = (n1 * n0 * m1 - a * c * n) / (n * n)});
}
