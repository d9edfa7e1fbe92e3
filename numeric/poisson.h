#pragma once
// Poisson probabilities of an observed count k given an expected count
// lambda: the point probability and the four tails around k.

#include "numeric/status.h"

struct PoissonProbabilities {
  long double less = 0;      // P(X < k)
  long double at_most = 0;   // P(X <= k)
  long double equal = 0;     // P(X = k)
  long double at_least = 0;  // P(X >= k)
  long double more = 0;      // P(X > k)
};

// The probabilities of k >= 0 events when lambda >= 0 are expected. Each
// tail is computed on its own from the regularized incomplete gamma
// function, P(X <= k) = Q(k + 1, lambda) (Abramowitz and Stegun 26.4.21),
// so a far tail is its own small number rather than the difference of two
// numbers near 1, and a tail too small for extended precision is 0: no
// result is ever negative, above 1 or NaN. lambda = 0 is the limit: all the
// probability at 0. Returns kComputed, or kMainNotComputed (p unchanged)
// for a negative k or lambda.
NumericStatus PoissonTerms(long k, long double lambda, PoissonProbabilities& p);
