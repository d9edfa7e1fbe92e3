# Reference values of the cross-sectional two-by-two report
# (cross_sectional.txt), at the 95% level. Run from this folder:
#   Rscript make_cross_sectional.R > cross_sectional.txt
# epiR's epi.2by2(method = "cross.sectional") gives the prevalence ratio
# (PR.strata.wald, Katz's limits), the prevalence odds ratio
# (OR.strata.wald, Woolf's limits) and the two chi-squares; it prints the
# prevalences' exact limits to two decimals only, so they come from
# binom.test (the same Clopper-Pearson limits) at full precision, and
# Fisher's probabilities from fisher.test (the one-sided one the smaller of
# the two tails, as the report gives it). NA: not computed. The ratios'
# limits use the report's z of 1.96 for 95% (epiR's conf.level
# 2 pnorm(1.96) - 1), the exact limits the level 0.95 itself.
suppressMessages(library(epiR))
cases <- list(
  c(10, 90, 5, 95), c(69, 135, 13, 80), c(1, 1, 1, 1),
  c(0, 20, 5, 15), c(12, 0, 3, 40), c(5, 15, 0, 20), c(0, 10, 0, 10), c(7, 3, 2, 0),
  c(4000, 996000, 2500, 997500), c(150000, 850000, 90000, 910000), c(999999, 1, 999998, 2))
g <- function(x) if (length(x) == 0 || !is.finite(x)) "NA" else sprintf("%.17g", x)
prev <- function(x, n) if (n == 0) c(NA, NA, NA) else c(x / n, binom.test(x, n)$conf.int)
cat("# a b c d, then prevalence exposed, lower, upper; unexposed; total; prevalence ratio, lower, upper;\n")
cat("# odds ratio, lower, upper; chi-square, p; Yates chi-square, p; Fisher one-sided, two-sided\n")
for (m in cases) {
  a <- m[1]; b <- m[2]; c <- m[3]; d <- m[4]
  r <- suppressWarnings(epi.2by2(matrix(c(a, c, b, d), 2), method = "cross.sectional",
                                   conf.level = 2 * pnorm(1.96) - 1))
  det <- r$massoc.detail
  pr <- unlist(det$PR.strata.wald); or <- unlist(det$OR.strata.wald)
  chi <- c(det$chi2.strata.uncor$test.statistic, det$chi2.strata.uncor$p.value.2s)
  yat <- c(det$chi2.strata.yates$test.statistic, det$chi2.strata.yates$p.value.2s)
  # A table with an empty row or column has no chi-square; epiR prints NaN.
  fish <- c(NA, NA)
  if (min(a + b, c + d, a + c, b + d) > 0) {
    t <- matrix(c(a, c, b, d), 2)
    fish <- c(min(fisher.test(t, alternative = "greater")$p.value, fisher.test(t, alternative = "less")$p.value),
              fisher.test(t)$p.value)
  }
  v <- c(m, prev(a, a + b), prev(c, c + d), prev(a + c, a + b + c + d), pr, or, chi, yat, fish)
  cat(paste(sapply(v, g), collapse = " "), "\n", sep = "")
}
