#pragma once
// Confidence limits of a binomial proportion x/n.
//
// Exact (Clopper-Pearson) and mid-p limits solve the tail equations
//   lower:  P(X >= x | p) - h P(X = x | p) = alpha/2
//   upper:  P(X <= x | p) - h P(X = x | p) = alpha/2
// with h = 0 (exact) or 1/2 (mid-p), by Brent's method on the bracket
// (0, 1), where each side is monotone in p (Clopper and Pearson,
// Biometrika 26 (1934) 404-413; Lancaster, JASA 56 (1961) 223-234 for the
// mid-p).
//
// Blaker's limits (Canadian Journal of Statistics 28 (2000) 783-798) bound
// the p whose acceptability (numeric/binomial.h) exceeds alpha: the
// smallest and the largest such p, which lie within the exact limits. The
// acceptability jumps and is not monotone, so each limit is found by a scan
// of kBlakerCells equal cells from the exact limit to x/n, the first cell
// whose end is accepted then halved to 1e-13. The interval is the hull of
// the accepted p (as Blaker's own acceptinterval, which steps by 1e-4).
//
// The approximate intervals, without continuity correction:
//   Wilson, JASA 22 (1927) 209-212: the score interval;
//   Agresti and Coull, Am. Stat. 52 (1998) 119-126: the Wald interval of
//     (x + z^2/2) / (n + z^2), clipped to [0, 1];
//   Jeffreys: the alpha/2 and 1 - alpha/2 quantiles of Beta(x + 1/2,
//     n - x + 1/2), with the lower limit 0 at x = 0 and the upper 1 at x = n
//     (Brown, Cai and DasGupta, Statistical Science 16 (2001) 101-133).

#include <cstdint>
#include <functional>

#include "numeric/estimate.h"

inline constexpr int kLimitFound = 0;
inline constexpr int kLimitStopped = 1;     // `go_on` returned false
inline constexpr int kLimitNotSolved = 2;   // the equation was not solved

// One exact (mid_p false) or mid-p limit of x of n (0 <= x <= n, n >= 1)
// at level 1 - alpha, into `limit`. `go_on` is called before each
// evaluation of the tails; when it returns false the search stops with
// kLimitStopped. The lower limit of x = 0 is 0 and the upper of x = n is 1,
// without search.
int BinomialLimit(bool lower, bool mid_p, std::int32_t x, std::int32_t n, long double alpha,
                  const std::function<bool()>& go_on, long double& limit);

// One of Blaker's limits of x of n at level 1 - alpha, with `go_on` and the
// results as BinomialLimit. 0 at x = 0 and 1 at x = n without search.
inline constexpr int kBlakerCells = 200;
int BlakerLimit(bool lower, std::int32_t x, std::int32_t n, long double alpha, const std::function<bool()>& go_on,
                long double& limit);

// The three approximate intervals at two-sided deviate z (Jeffreys at
// level 1 - alpha); x/n as the value. n >= 1, 0 <= x <= n.
Estimate WilsonInterval(std::int32_t x, std::int32_t n, long double z);
Estimate AgrestiCoullInterval(std::int32_t x, std::int32_t n, long double z);
Estimate JeffreysInterval(std::int32_t x, std::int32_t n, long double alpha);
