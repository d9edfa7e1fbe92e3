#pragma once
// Brent's method: a root of a continuous function on a bracketing interval,
// by inverse quadratic interpolation, secant steps and bisection.
// R. P. Brent, Algorithms for Minimization without Derivatives (1973),
// chapter 4; the loop follows Forsythe, Malcolm and Moler's zeroin.

#include <functional>

// Results of FindRoot.
inline constexpr int kRootFound = 0;
inline constexpr int kRootNotBracketed = 1;  // f(a) and f(b) have the same sign
inline constexpr int kRootNoConvergence = 2;  // max_iter steps done

// A root of `f` between `a` and `b`, given fa = f(a) and fb = f(b), into
// `root`. Converged when half the bracket is within 0.5 * tol * |root| (a
// purely relative tolerance) or f is exactly 0. fa = 0 gives a at once; a
// bracket without a sign change gives b with kRootNotBracketed; without
// convergence the last point is returned with kRootNoConvergence.
int FindRoot(long double a, long double b, long double fa, long double fb, int max_iter,
             long double tol, const std::function<long double(long double)>& f,
             long double& root);
