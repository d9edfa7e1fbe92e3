# Reference values of the RoganGladen test in
# tests/numeric/true_prevalence_test.cpp, printed as C++ table rows.
# Rscript tests/numeric/data/make_true_prevalence.R (R 4.x, epiR 2.0.57).
# The point estimate is epiR's epi.prev(...)$tp (Rogan-Gladen); the limits
# are Rogan and Gladen's delta-method variance written out here, as no
# package gives them (epi.prev carries the limits of AP through instead).
suppressMessages(library(epiR))
f <- function(x) formatC(x, digits = 17, format = "g")
rg <- function(pos, n, se.x, nd, sp.x, nh, conf) {
  ap <- pos / n; se <- se.x / nd; sp <- sp.x / nh; z <- qnorm(1 - (1 - conf) / 2)
  j <- se + sp - 1; tp <- (ap + sp - 1) / j
  v <- (ap * (1 - ap) / n + se * (1 - se) * tp^2 / nd + sp * (1 - sp) * (1 - tp)^2 / nh) / j^2
  ep <- epi.prev(pos = pos, tested = n, se = se, sp = sp, method = "wilson", units = 1, conf.level = conf)$tp$est
  cl <- function(p) min(1, max(0, p))
  cat(sprintf("{%s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s},\n", f(pos), f(n), f(se.x), f(nd), f(sp.x), f(nh), f(conf),
              f(ep), f(cl(tp)), f(cl(tp - z * sqrt(v))), f(cl(tp + z * sqrt(v)))))
}
rg(75, 500, 90, 100, 180, 200, 0.95)          # the worked table's test on a survey of 500
rg(25, 500, 90, 100, 180, 200, 0.95)          # AP below 1 - Sp: a negative estimate, read as 0
rg(23450, 100000, 9000, 10000, 95000, 100000, 0.99)  # large counts
rg(2, 20, 10, 10, 45, 50, 0.90)               # a perfect sensitivity (its variance term is 0)
