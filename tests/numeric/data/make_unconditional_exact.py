# Reference p's of Barnard's and Boschloo's two-sided tests for
# unconditional_exact_test.cpp, from scipy 1.10 (Debian python3-scipy). Run
# with: /usr/bin/python3 make_unconditional_exact.py > unconditional_exact.txt
# (about three minutes).
#
# scipy's barnard_exact and boschloo_exact maximise over the nuisance
# proportion with shgo on 32 Sobol points, which can miss the largest
# value: for 250/500 against 230/500 barnard_exact gives 0.214586, while its
# own objective reaches 0.248180 at pi = 0.0038. So each p here is the
# largest of scipy's own objective (the same region of tables, the same
# sum) over scipy's answer, a grid of 4001 points of pi and a bounded
# refinement around the grid's best. One case a line:
#   x1 n1 x2 n2 barnard_statistic barnard_p boschloo_statistic boschloo_p scipy_barnard_p scipy_boschloo_p
import numpy as np
from scipy.optimize import minimize_scalar
from scipy.stats import barnard_exact, boschloo_exact, hypergeom
from scipy.stats._hypotests import _compute_log_combinations, _get_binomial_log_p_value_with_nuisance_param


def supremum(n1, n2, index, start):
    x1 = np.arange(n1 + 1).reshape(-1, 1)
    x2 = np.arange(n2 + 1).reshape(1, -1)
    weights = _compute_log_combinations(n1)[x1] + _compute_log_combinations(n2)[x2]

    def f(pi):
        return _get_binomial_log_p_value_with_nuisance_param(np.array(pi), x1 + x2, weights, index)

    grid = np.linspace(0, 1, 4001)
    values = [f(pi) for pi in grid]
    k = int(np.argmin(values))
    lo, hi = grid[max(k - 1, 0)], grid[min(k + 1, 4000)]
    refined = minimize_scalar(f, bounds=(lo, hi), method="bounded", options={"xatol": 1e-14}).fun
    return max(start, np.exp(-min(values[k], refined)))


def barnard(x1, n1, x2, n2):
    r = barnard_exact([[x1, x2], [n1 - x1, n2 - x2]])
    i = np.arange(n1 + 1).reshape(-1, 1)
    j = np.arange(n2 + 1).reshape(1, -1)
    p1, p2, p = i / n1, j / n2, (i + j) / (n1 + n2)
    with np.errstate(divide="ignore", invalid="ignore"):
        w = (p1 - p2) / np.sqrt(p * (1 - p) * (1 / n1 + 1 / n2))
    w[p1 == p2] = 0
    # A table whose |T| equals the observed one mathematically (the mirror
    # image of the observed table, say) may come out an ulp below it, and
    # barnard_exact leaves it out: 5/12 against 7/8 for 7/12 against 1/8.
    # It counts here, within 1e-12.
    index = np.abs(w) >= abs(w[x1, x2]) * (1 - 1e-12)
    return r.statistic, min(1, supremum(n1, n2, index, r.pvalue)), r.pvalue


def boschloo(x1, n1, x2, n2):
    r = boschloo_exact([[x1, x2], [n1 - x1, n2 - x2]])
    i = np.arange(n1 + 1).reshape(-1, 1)
    j = np.arange(n2 + 1).reshape(1, -1)
    best = None
    for tails in (hypergeom.cdf(i, n1 + n2, i + j, n1), hypergeom.cdf(j, n1 + n2, i + j, n2)):
        index = tails <= tails[x1, x2] * (1 + 1e-13)
        p = supremum(n1, n2, index, 0)
        if best is None or p < best[1]:
            best = (tails[x1, x2], p)
    return best[0], min(1, max(2 * best[1], r.pvalue)), r.pvalue


CASES = [(10, 100, 5, 100), (0, 10, 0, 10), (3, 3, 0, 3), (7, 12, 1, 8), (0, 5, 5, 5), (250, 500, 230, 500),
         (1, 500, 0, 500), (60, 400, 40, 600), (5, 15, 0, 985), (12, 20, 3, 30), (3, 7, 10, 12)]
for c in CASES:
    b, o = barnard(*c), boschloo(*c)
    print(*c, repr(b[0]), repr(b[1]), repr(o[0]), repr(o[1]), repr(b[2]), repr(o[2]))
