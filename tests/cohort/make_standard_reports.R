# Reference values of tests/cohort/standard_report_test.cpp.
# Rscript tests/cohort/make_standard_reports.R (R 4.x, epiR 2.0.57).
suppressMessages(library(epiR))
f <- function(x) formatC(x, digits = 17, format = "g")
ind <- function(obs, pop, std, total, units) {
  # One area; the strata are epi.indirectadj's covariate levels.
  lv <- paste0("s", seq_along(pop))
  r <- epi.indirectadj(obs = matrix(sum(obs), 1, dimnames = list("A", "")),
                       pop = matrix(pop, 1, dimnames = list("A", lv)),
                       std = matrix(c(std, total), 1, dimnames = list("", c(lv, "Total"))), units = units)
  cat(sprintf("expected %s smr %s adjusted %s crude %s [%s, %s]\n", f(r$smr.strata$exp), f(r$smr.strata$est),
              f(r$adj.strata$est), f(r$crude.strata$est), f(r$crude.strata$lower), f(r$crude.strata$upper)))
}
# epiR's example 2 (Dohoo, Martin and Stryhn 2009), its 58 cases in one stratum and 0 in the other.
ind(c(58, 0), c(550, 450), c(0.025, 0.085), 0.060, 100)
# Large counts, rates per 100 000.
ind(c(1200, 3400, 9100), c(2.1e6, 1.8e6, 0.9e6), c(6e-4, 2e-3, 1.1e-2), 2.5e-3, 1e5)
dir <- function(x1, n1, x2, n2, s, units) {
  lv <- paste0("s", seq_along(s))
  r <- epi.directadj(obs = matrix(c(x1, x2), 2, byrow = TRUE, dimnames = list(c("g1", "g2"), lv)),
                     tar = matrix(c(n1, n2), 2, byrow = TRUE, dimnames = list(c("g1", "g2"), lv)),
                     std = matrix(s, 1, dimnames = list("", lv)), units = units)
  a <- r$adj.strata; cr <- r$crude.strata
  for (i in 1:2) cat(sprintf("g%d crude %s [%s, %s] adjusted %s [%s, %s]\n", i, f(cr$est[i]), f(cr$lower[i]),
                             f(cr$upper[i]), f(a$est[i]), f(a$lower[i]), f(a$upper[i])))
}
# A zero cell in each group; rates per 1000.
dir(c(0, 4, 9), c(120, 800, 650), c(2, 0, 15), c(300, 700, 900), c(5000, 3000, 2000), 1000)
