# Reference values of the closing block of the stratified odds-ratio report
# (odds_strata_tests.txt). Run from this folder:
#   Rscript make_odds_strata_tests.R > odds_strata_tests.txt
# From R's mantelhaen.test on the 2 x 2 x k array: the corrected chi-square
# and its p (correct = TRUE), the exact conditional test's two-sided p
# (exact = TRUE) and its one-sided p, the smaller of alternative = "less"
# and "greater"; from epiR's epi.2by2, wOR.homog:
# Woolf's test with 0.5 added to every cell (asked with method = "cohort.count":
# the test reads the cells alone, and this version of epiR stops on strata
# with method = "case.control"). NA: not computed.
suppressMessages(library(epiR))
cases <- c(
  "35,65,7,40 34,70,6,40",                 # the outbreak by sex
  "10,20,15,25 12,18,14,26",               # |O - E| below 1/2: no correction
  "0,20,5,15 6,14,3,17 4,16,2,18",         # zero cells
  "5,0,2,8 7,3,0,10 3,3,3,3",
  "2,3,1,4 1,4,0,5 3,2,2,3 0,5,1,4 4,1,2,3 2,3,2,3 1,4,1,4 3,2,0,5 2,3,3,2 5,0,1,4",  # ten sparse strata
  "900,1100,700,1300 1500,500,1200,800 400,1600,350,1650")  # large counts
g <- function(x) if (length(x) == 0 || is.na(x) || !is.finite(x)) "NA" else sprintf("%.17g", x)
cat("# strata a,b,c,d; corrected M-H chi-square, p; exact one-sided p, two-sided p; Woolf chi-square, df, p\n")
for (words in cases) {
  s <- lapply(strsplit(strsplit(words, " ")[[1]], ","), as.numeric)
  x <- array(unlist(lapply(s, function(v) v[c(1, 3, 2, 4)])), dim = c(2, 2, length(s)))
  mh <- mantelhaen.test(x, correct = TRUE)
  exact2 <- mantelhaen.test(x, exact = TRUE)$p.value
  exact1 <- min(mantelhaen.test(x, exact = TRUE, alternative = "less")$p.value,
                mantelhaen.test(x, exact = TRUE, alternative = "greater")$p.value)
  w <- suppressWarnings(epi.2by2(x, method = "cohort.count"))$massoc.detail$wOR.homog
  v <- c(mh$statistic, mh$p.value, exact1, exact2, unlist(w))
  cat(words, ";", paste(sapply(v, g), collapse = " "), "\n", sep = " ")
}
