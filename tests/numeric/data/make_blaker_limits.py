# Reference Blaker limits for binomial_limits_test.cpp, from Blaker's own
# functions (H. Blaker, Canadian Journal of Statistics 28 (2000) 783-798,
# appendix: acceptbin and acceptinterval) translated to scipy, with his
# 1e-4 search step replaced by 20000 steps from the exact limit to x/n and
# 80 halvings of the step that first accepts. Run with:
#   /usr/bin/python3 make_blaker_limits.py
# One case a line: x n level lower upper.
from scipy.stats import beta, binom


def acceptbin(x, n, p):
    p1 = binom.sf(x - 1, n, p)
    p2 = binom.cdf(x, n, p)
    a1 = p1 + binom.cdf(binom.ppf(p1, n, p) - 1, n, p)
    a2 = p2 + binom.sf(binom.ppf(1 - p2, n, p), n, p)
    return min(a1, a2)


def lower(x, n, level):
    if x == 0:
        return 0.0
    p = beta.ppf((1 - level) / 2, x, n - x + 1)
    step = (x / n - p) / 20000
    while acceptbin(x, n, p) <= 1 - level:
        p += step
    a, b = p - step, p
    for _ in range(80):
        m = (a + b) / 2
        if acceptbin(x, n, m) > 1 - level:
            b = m
        else:
            a = m
    return b


CASES = [(5, 50, .95), (0, 50, .95), (50, 50, .95), (1, 10, .95), (3, 7, .95), (17, 200, .95),
         (999, 1000, .95), (1, 1, .95), (250, 500, .95), (5, 50, .99), (2, 30, .90), (12345, 999999, .95)]
for x, n, level in CASES:
    print(x, n, level, repr(lower(x, n, level)), repr(1 - lower(n - x, n, level)))
