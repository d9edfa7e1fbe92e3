#pragma once
// Probability densities of the chi-square and Student t distributions, for
// drawing their curves (the tails are in numeric/distributions.h).

// Chi-square with df >= 1 degrees of freedom at x:
// x^(df/2 - 1) e^(-x/2) / (2^(df/2) Gamma(df/2)); 0 for x < 0, and for x = 0
// 0 except with df = 2 (1/2) and df = 1 (infinite, returned as +inf).
long double ChiSquareDensity(long double x, long df);

// Student t with df >= 1 degrees of freedom at t:
// Gamma((df+1)/2) / (sqrt(df pi) Gamma(df/2)) (1 + t^2/df)^(-(df+1)/2).
long double StudentTDensity(long double t, long df);
