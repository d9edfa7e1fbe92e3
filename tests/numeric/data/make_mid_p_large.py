#!/usr/bin/python3
# The mid-p tails of tables too large for R's fisher.test to give the small
# tail (it returns 1 - the large one): the hypergeometric terms summed
# exactly in mpmath at 50 digits. Beside mid_p_test_test.cpp.
from mpmath import mp, mpf, loggamma, exp

mp.dps = 50


def lchoose(n, k):
    return loggamma(n + 1) - loggamma(k + 1) - loggamma(n - k + 1)


def mid_p(a, b, c, d):
    r, col, n = a + b, a + c, a + b + c + d
    lo, hi = max(0, r + col - n), min(r, col)
    base = lchoose(n, col)
    term = lambda x: exp(lchoose(r, x) + lchoose(n - r, col - x) - base)
    below = sum((term(x) for x in range(lo, a)), mpf(0))
    above = sum((term(x) for x in range(a + 1, hi + 1)), mpf(0))
    point = term(a)
    return below + point / 2, above + point / 2


for cells in [(4000, 96000, 2500, 97500), (250, 30000, 120, 1000000), (10, 20, 5, 40)]:
    lower, upper = mid_p(*cells)
    one = min(lower, upper)
    print("    {%d, %d, %d, %d, %s, %s, %s}," % (*cells, mp.nstr(lower, 17), mp.nstr(one, 17), mp.nstr(2 * one, 17)))
