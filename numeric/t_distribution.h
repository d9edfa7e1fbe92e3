#pragma once
// Student's t on real (fractional) degrees of freedom, central and
// noncentral: what Welch's test on Satterthwaite's df and the power of a t
// test need. (numeric/distributions.h has the central t on whole df.)

// Two-sided tail P(|T| >= |t|) of the central t with df > 0 degrees of
// freedom: I_{df/(df+t^2)}(df/2, 1/2) (Abramowitz and Stegun 26.7.1 with
// 26.5.27), computed as that tail, never as a complement.
long double StudentTTwoSided(long double t, long double df);

// The t with P(|T| >= t) = alpha on df > 0 degrees of freedom, alpha in
// (0, 1): the two-sided critical value, from the beta quantile.
long double StudentTCritical(long double alpha, long double df);

// Upper tail P(T' > t) of the noncentral t with df > 0 degrees of freedom
// and noncentrality delta (any sign), by the series of R. V. Lenth,
// Algorithm AS 243, Applied Statistics 38 (1989) 185-189, summed to a
// bound of 1e-15 on the remaining terms. For t >= 0 the tail is
// P(Z < delta) less the series, for t < 0 the series of -T' at -t.
long double NoncentralTUpper(long double t, long double df, long double delta);
