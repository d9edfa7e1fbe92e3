#include "numeric/poisson.h"

#include <cmath>

#include "numeric/distributions.h"
#include "numeric/log_gamma.h"

namespace {

// P(X <= k) and P(X > k) for lambda > 0 (both 1 and 0 past the left end).
void Tails(long k, long double lambda, long double& at_most, long double& more) {
  if (k < 0) {
    at_most = 0;
    more = 1;
    return;
  }
  RegularizedGamma(k + 1.0L, lambda, more, at_most);
}

}  // namespace

NumericStatus PoissonTerms(long k, long double lambda, PoissonProbabilities& p) {
  if (k < 0 || !(lambda >= 0)) return kMainNotComputed;
  if (lambda == 0) {
    p.equal = k == 0 ? 1 : 0;
    p.less = k == 0 ? 0 : 1;
    p.at_most = 1;
    p.at_least = k == 0 ? 1 : 0;
    p.more = 0;
    return kComputed;
  }
  // lambda^k e^-lambda / k!, in logarithms so that no factor overflows.
  p.equal = std::exp(k * std::log(lambda) - lambda - LogGamma(k + 1.0L));
  Tails(k, lambda, p.at_most, p.more);
  Tails(k - 1, lambda, p.less, p.at_least);
  return kComputed;
}
