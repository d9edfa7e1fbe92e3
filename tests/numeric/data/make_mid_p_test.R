# Reference values of numeric/mid_p_test, beside mid_p_test_test.cpp.
# Rscript with r-cran-epitools: epitools::ormidp.test (one-sided the smaller
# of the two mid-p tails, two-sided twice it), and the lower mid-p tail from
# fisher.test's two one-sided p values.
library(epitools)
cases <- list(c(10, 20, 5, 40), c(10, 20, 30, 40), c(0, 20, 5, 40), c(10, 0, 5, 40),
              c(10, 20, 5, 0), c(3, 1, 1, 3), c(1, 0, 0, 1), c(4000, 96000, 2500, 97500),
              c(250, 30000, 120, 1000000), c(20, 5, 5, 20))
for (x in cases) {
  m <- ormidp.test(x[1], x[2], x[3], x[4])
  lower <- 0.5 * (fisher.test(matrix(x, 2, byrow = TRUE), alternative = "l")$p.value -
                  fisher.test(matrix(x, 2, byrow = TRUE), alternative = "g")$p.value + 1)
  cat(sprintf("    {%d, %d, %d, %d, %.17g, %.17g, %.17g},\n", x[1], x[2], x[3], x[4],
              lower, m$one.sided, m$two.sided))
}
