#pragma once
// The regularized incomplete beta function I_x(a, b), a, b > 0, x in [0, 1],
// and its complement 1 - I_x(a, b) = I_{1-x}(b, a): one continued fraction
// (Abramowitz and Stegun 26.5.8, by the modified Lentz method, Numerical
// Recipes 3rd ed. (2007) 6.4) for every distribution built on it.

// Both tails of Beta(a, b) at x. The fraction is summed on the side where it
// converges, x < (a + 1) / (a + b + 2) for the lower tail and the mirror
// condition for the upper; that side's tail is computed directly, and it is
// the smaller one or both are of moderate size there, so the other, formed
// as 1 minus it, loses no digit. Both keep their relative precision down to
// the smallest extended value.
struct BetaTails {
  long double lower = 0;  // I_x(a, b) = P(B <= x)
  long double upper = 1;  // 1 - I_x(a, b) = P(B >= x)
};

// x and its complement 1 - x are given separately, so that a caller who
// has 1 - x exactly (x = df2 / (df1 f + df2), say) loses nothing to
// cancellation near 0 or 1.
BetaTails IncompleteBeta(long double a, long double b, long double x, long double complement);

// I_x(a, b) alone, x in [0, 1].
long double RegularizedBeta(long double a, long double b, long double x);

// The p quantile of Beta(a, b), p in (0, 1): I_q(a, b) = p solved by
// Brent's method on (0, 1).
long double BetaQuantile(long double a, long double b, long double p);

// The continued fraction itself, for x < (a + 1) / (a + b + 2):
// I_x(a, b) = x^a (1 - x)^b / (a B(a, b)) * BetaFraction(a, b, x).
// Exposed for the Student t expansion, which supplies its own front factor.
long double BetaFraction(long double a, long double b, long double x);
