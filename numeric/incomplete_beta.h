#pragma once
// The regularized incomplete beta function I_x(a, b), a, b > 0, x in [0, 1]:
// the continued fraction of Numerical Recipes, 3rd ed. (2007), 6.4, by the
// modified Lentz method, on x < (a + 1) / (a + b + 2) and through
// I_x(a, b) = 1 - I_{1-x}(b, a) elsewhere.

long double RegularizedBeta(long double a, long double b, long double x);

// The p quantile of Beta(a, b), p in (0, 1): I_q(a, b) = p solved by
// Brent's method on (0, 1).
long double BetaQuantile(long double a, long double b, long double p);
