# Writes the reference tails of the chi-square, Student t and F distributions
# used by distributions_test.cpp. Run from this folder:
#   Rscript make_distributions.R
# Each file has one case a line: the arguments, then the probability printed
# with 17 significant digits by R's pchisq, pt and pf.

fmt <- function(v) formatC(v, digits = 17, format = "g")

# Chi-square: every df from 1 to 255, eight x values a df from a log grid on
# [0.001, 1000] that shifts with df, plus the mean and points two standard
# deviations either side of it.
rows <- c()
for (df in 1:255) {
  grid <- 10^(-3 + 6 * ((0:7 + 0.37 * df) %% 8) / 8)
  around <- df + c(-2, 0, 2) * sqrt(2 * df)
  for (x in sort(c(grid, around[around > 0]))) {
    rows <- c(rows, paste(fmt(x), df, fmt(pchisq(x, df, lower.tail = FALSE))))
  }
}
writeLines(c("# x df upper-tail", rows), "chi_square.txt")

# Student t, two-sided tail P(|t| >= x): df 1 to 30, then a log grid to
# 10000, and a few far larger df.
dfs <- sort(unique(c(1:30, round(10^seq(log10(31), 4, length.out = 40)),
                     199999, 1000000, 123456789)))
ts <- c(0, 0.05, 0.5, 1, 1.5, 1.96, 2.5, 3, 4, 5, 6.5, 8, 12, 30, 100, 1000)
rows <- c()
for (df in dfs) for (t in ts) {
  rows <- c(rows, paste(fmt(t), df, fmt(2 * pt(t, df, lower.tail = FALSE))))
}
writeLines(c("# t df two-sided-tail", rows), "student_t.txt")

# F: every pairing of these degrees of freedom, odd and even, small and
# large (up to 1000, and two beyond), at points whose upper tails run from
# 1e-12 to nearly 1.
dfs <- c(1, 2, 3, 4, 5, 6, 9, 10, 25, 40, 99, 100, 499, 500, 999, 1000, 4999, 20000)
rows <- c()
for (d1 in dfs) for (d2 in dfs) {
  q <- qf(c(1e-12, 0.001, 0.1, 0.5, 0.9), d1, d2, lower.tail = FALSE)
  for (f in signif(q, 6)) {
    rows <- c(rows, paste(fmt(f), d1, d2, fmt(pf(f, d1, d2, lower.tail = FALSE))))
  }
}
writeLines(c("# f df1 df2 upper-tail", rows), "f.txt")
