#!/usr/bin/python3
# Reference values of numeric/risk_score_limits and numeric/mid_p_test
# beside risk_score_limits_test.cpp. Run with /usr/bin/python3 (scipy,
# statsmodels); prints the C++ case rows.
#
# z = 1.96 exactly, as the program's 95% setting: statsmodels takes alpha, so
# alpha is chosen as 2 (1 - Phi(1.96)), whose quantile is 1.96 to 1e-16.
#
# Newcombe: statsmodels confint_proportions_2indep(method="newcomb").
# Koopman: the Pearson chi-square of the table fitted under p1 = theta p2,
#   the fitted p2 maximising the likelihood numerically (scipy
#   minimize_scalar, not the closed-form root the program uses), solved
#   for chi^2 = z^2 by scipy brentq; and statsmodels
#   confint_proportions_2indep(method="score", compare="ratio",
#   correction=False), which inverts the same statistic: within 1e-13 of
#   the brentq limits, except where a fitted risk is 1 (a group all ill),
#   where it returns complex or wrong roots, and with one group of 1e5,
#   where its closed-form root keeps about 7 digits.
import math
from mpmath import mp, mpf
from scipy.optimize import brentq, minimize_scalar
from scipy.stats import norm
from statsmodels.stats.proportion import confint_proportions_2indep

Z = 1.96
ALPHA = 2 * norm.sf(Z)

CASES = [
    (10, 100, 5, 100),
    (5, 100, 10, 100),
    (0, 100, 5, 100),
    (10, 100, 0, 100),
    (1, 3, 2, 3),
    (10, 10, 3, 10),
    (10, 10, 5, 5),
    (2, 5, 10, 10),
    (0, 10, 51652, 100000),
    (3, 10, 34736, 100000),
    (4000, 100000, 2500, 100000),
    (12345, 999999, 6789, 1000000),
]


def fitted_p2(x1, n1, x2, n2, theta):
    def nll(p2):
        p1 = theta * p2
        s = 0.0
        for x, n, p in ((x1, n1, p1), (x2, n2, p2)):
            if x > 0: s -= x * math.log(p)
            if n - x > 0: s -= (n - x) * math.log1p(-p)
        return s
    hi = min(1.0, 1.0 / theta)
    r = minimize_scalar(nll, bounds=(1e-300, hi * (1 - 1e-15)), method="bounded",
                        options={"xatol": 1e-16})
    return r.x


def pearson(x1, n1, x2, n2, theta):
    # with mpmath for the fitted root, refined from the numeric optimum by
    # the score equation, so the statistic is exact to double precision
    mp.dps = 40
    p = mpf(fitted_p2(x1, n1, x2, n2, theta))
    t = mpf(theta)
    f = lambda q: (x1 - n1 * t * q) * (1 - q) + (x2 - n2 * q) * (1 - t * q)
    p = mp.findroot(f, p)
    chi = mpf(0)
    for x, n, pp in ((x1, n1, t * p), (x2, n2, p)):
        if 0 < pp < 1: chi += (x - n * pp) ** 2 / (n * pp * (1 - pp))
    return float(chi)


def koopman(x1, n1, x2, n2):
    est = (x1 / n1) / (x2 / n2) if x2 > 0 else math.inf
    g = lambda lt: pearson(x1, n1, x2, n2, math.exp(lt)) - Z * Z
    if x1 > 0:
        lo = brentq(g, math.log(est) - 20 if x2 > 0 else -20, math.log(est) if x2 > 0 else math.log((x1 + .5) / (n1 + 1) / (.5 / (n2 + 1))), xtol=1e-15, rtol=1e-15)
    if x2 > 0:
        c = math.log(est) if x1 > 0 else math.log((.5 / (n1 + 1)) / ((x2 + .5) / (n2 + 1)))
        up = brentq(g, c, c + 20, xtol=1e-15, rtol=1e-15)
    return (math.exp(lo) if x1 > 0 else 0.0, math.exp(up) if x2 > 0 else math.inf)


for x1, n1, x2, n2 in CASES:
    nl, nu = confint_proportions_2indep(x1, n1, x2, n2, method="newcomb", compare="diff", alpha=ALPHA)
    kl, ku = koopman(x1, n1, x2, n2)
    try:
        sl, su = confint_proportions_2indep(x1, n1, x2, n2, method="score", compare="ratio",
                                            correction=False, alpha=ALPHA)
    except Exception as e:  # statsmodels refuses some zero cells
        sl = su = float("nan")
    print(f"    {{{x1}, {n1}, {x2}, {n2}, {{{nl!r}, {nu!r}}}, {{{kl!r}, {ku!r}}}}},  // statsmodels score {sl!r}, {su!r}")
