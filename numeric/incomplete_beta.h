#pragma once
// The regularized incomplete beta function I_x(a, b), a, b > 0, x in [0, 1],
// by the continued fraction of Abramowitz and Stegun 26.5.8 (modified Lentz
// method) on x < (a + 1) / (a + b + 2) and through I_x(a, b) = 1 - I_{1-x}(b, a)
// elsewhere, and its quantile.

long double RegularizedBeta(long double a, long double b, long double x);

// I_x(a, b) with x and its complement 1 - x given separately, so that
// neither is lost to cancellation.
long double IncompleteBeta(long double a, long double b, long double x, long double complement);

// The continued fraction alone: I_x(a, b) = x^a (1 - x)^b / (a B(a, b)) times
// it; converges fast for x < (a + 1) / (a + b + 2).
long double BetaFraction(long double a, long double b, long double x);

// The p quantile of Beta(a, b), p in (0, 1): I_q(a, b) = p solved by
// Brent's method on (0, 1).
long double BetaQuantile(long double a, long double b, long double p);
