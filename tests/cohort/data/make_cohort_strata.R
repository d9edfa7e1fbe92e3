# Reference values of the closing block of the stratified cohort report
# (cohort_strata.txt), at the report's 95%: z = 1.96, so epiR's conf.level
# is 2 pnorm(1.96) - 1. Run from this folder:
#   Rscript make_cohort_strata.R > cohort_strata.txt
# From epiR's epi.2by2(method = "cohort.count") on the strata:
# OR.crude.wald (Woolf's limits), OR.mh.wald (Robins-Breslow-Greenland),
# ARisk.mh.green and ARisk.mh.sato (the Mantel-Haenszel risk difference per
# 100 with Greenland-Robins and Sato limits), 100 (crude - M-H) / M-H of
# RR.crude.wald, RR.mh.wald and of the odds ratios, and wOR.homog (Woolf's test, 0.5 added to every cell).
# NA: not computed (epiR's NaN or Inf).
suppressMessages(library(epiR))
cases <- list(
  "14,21,3,23 26,26,7,37 12,29,6,46 8,12,3,16",  # the outbreak by age group
  "35,65,7,40 34,70,6,40",
  "10,90,5,95 20,80,10,90",
  "0,20,5,15 6,14,3,17 4,16,2,18",   # zero cells
  "5,0,2,8 7,3,0,10 3,3,3,3",
  "2,3,1,4 1,4,0,5 3,2,2,3 0,5,1,4 4,1,2,3 2,3,2,3 1,4,1,4 3,2,0,5 2,3,3,2 5,0,1,4",  # ten sparse strata
  "40000,960000,25000,975000 9000,91000,5000,95000 99999,99999,50000,99999")  # large counts
g <- function(x) if (length(x) == 0 || is.na(x) || !is.finite(x)) "NA" else sprintf("%.17g", x)
cat("# strata a,b,c,d; crude OR, lower, upper; M-H OR, lower, upper; M-H RD per 100, Greenland-Robins lower,\n")
cat("# upper, Sato lower, upper; RR change %; OR change %; Woolf chi-square, df, p\n")
for (words in cases) {
  s <- lapply(strsplit(strsplit(words, " ")[[1]], ","), as.numeric)
  dat <- array(unlist(lapply(s, function(x) x[c(1, 3, 2, 4)])), dim = c(2, 2, length(s)))
  r <- suppressWarnings(epi.2by2(dat, method = "cohort.count", conf.level = 2 * pnorm(1.96) - 1))$massoc.detail
  v <- c(unlist(r$OR.crude.wald), unlist(r$OR.mh.wald), unlist(r$ARisk.mh.green), unlist(r$ARisk.mh.sato)[2:3],
         100 * (r$RR.crude.wald$est - r$RR.mh.wald$est) / r$RR.mh.wald$est,
         100 * (r$OR.crude.wald$est - r$OR.mh.wald$est) / r$OR.mh.wald$est,
         unlist(r$wOR.homog))
  cat(words, ";", paste(sapply(v, g), collapse = " "), "\n", sep = " ")
}
