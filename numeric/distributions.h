#pragma once
// Densities and upper-tail probabilities of the normal, chi-square, Student t
// and F distributions, in 80-bit extended precision. Pure functions: no
// state, nothing shown; only ChiSquareProb returns a status.

#include "numeric/incomplete_beta.h"
#include "numeric/status.h"

// Normal density with standard deviation `sigma` (> 0) and mean `mean` at x:
// exp(-(x - mean)^2 / (2 sigma^2)) / (sigma sqrt(2 pi)). Sigma comes first.
long double NormalDensity(long double sigma, long double mean, long double x);

// exp(exponent * ln(base)), for base > 0.
long double Power(long double base, long double exponent);

// Upper tail P(chi-square with `df` degrees of freedom >= x) into `p`.
// The program's degrees of freedom are 1 to 255, but every df >= 1 is
// computed. x <= 0 gives p = 1. Returns kComputed, or kMainNotComputed for
// df < 1, when `p` is left as it was (raised to 0 if it was negative).
NumericStatus ChiSquareProb(long double x, long df, long double& p);

// The regularized incomplete gamma functions P(a, y) into `lower` and
// Q(a, y) = 1 - P(a, y) into `upper`, for a > 0 and y >= 0. The smaller of
// the two is computed directly (series or continued fraction), the other as
// its complement, so both keep their relative precision down to the
// smallest extended value; below it they are 0, never negative.
void RegularizedGamma(long double a, long double y, long double& lower, long double& upper);

// Two-sided tail P(|t| >= |t_value|) of Student's t with df >= 1 degrees of
// freedom. A caller that wants one tail halves it.
long double StudentTProb(long double t_value, long df);

// Both tails of F(df1, df2) at f, df1, df2 >= 1: lower P(F <= f) and upper
// P(F >= f), each computed directly where it is the smaller (the incomplete
// beta function of incomplete_beta.h). f <= 0 gives lower 0, upper 1.
BetaTails FTails(long double f, long df1, long df2);

// Upper tail P(F(df1, df2) >= f), FTails(f, df1, df2).upper.
long double FProb(long double f, long df1, long df2);

// Two-sided p of a variance ratio f on (df1, df2): min(1, 2 min(P(F <= f),
// P(F >= f))), as R's var.test. Doubling the upper tail alone is wrong when
// it is above 1/2 (a ratio near 1 with the larger variance on more degrees
// of freedom).
long double FTwoSided(long double f, long df1, long df2);
