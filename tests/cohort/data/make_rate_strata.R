# Reference values of the closing block of the stratified person-time
# report (rate_strata.txt), at the report's 95%: z = 1.96. Run from this
# folder:
#   Rscript make_rate_strata.R > rate_strata.txt
# The Mantel-Haenszel rate difference per 100 from epiR's
# epi.2by2(method = "cohort.time"), ARate.mh.wald (conf.level
# 2 pnorm(1.96) - 1); the Mantel-Haenszel chi-square as the score test of
# exposure in the Poisson model with a rate for each stratum (glm), which
# it equals; the exact conditional test
# from its definition: the sum of independent binomials (a + c,
# pt1 / (pt1 + pt0)) summed term by term with dbinom, one-sided the smaller
# tail, two-sided the values no more probable than the observed one (slack
# 1 + 1e-7, as binom.test). NA: not computed (a stratum with no exposed
# person-time or no unexposed case stops the report before the block).
suppressMessages(library(epiR))
cases <- c(
  "10,1000,5,1000 20,2000,10,2000 7,800,9,1500",
  "0,500,3,400 4,600,2,700 1,250.5,6,1234.5",  # zero cells, fractional person-time
  "3,100,0,200 5,100,4,100",                   # no unexposed case: the report stops
  "1,10,1,10 2,10,1,10",
  "2000,100000,1500,120000 900,40000,800,45000 3100,99999,2800,99999")  # large counts
g <- function(x) if (length(x) == 0 || is.na(x) || !is.finite(x)) "NA" else sprintf("%.17g", x)
cat("# strata a,pt1,c,pt0; M-H rate difference per 100, lower, upper; M-H chi-square, p;\n")
cat("# exact one-sided p, two-sided p\n")
for (words in cases) {
  s <- lapply(strsplit(strsplit(words, " ")[[1]], ","), as.numeric)
  a <- sapply(s, `[`, 1); pt1 <- sapply(s, `[`, 2); c <- sapply(s, `[`, 3); pt0 <- sapply(s, `[`, 4)
  if (any(pt1 * c == 0)) { cat(words, ";", paste(rep("NA", 7), collapse = " "), "\n", sep = " "); next }
  dat <- array(unlist(lapply(s, function(v) v[c(1, 3, 2, 4)])), dim = c(2, 2, length(s)))
  rd <- unlist(suppressWarnings(epi.2by2(dat, method = "cohort.time",
                                         conf.level = 2 * pnorm(1.96) - 1))$massoc.detail$ARate.mh.wald)
  d <- data.frame(cases = c(a, c), pt = c(pt1, pt0), exposed = rep(c(1, 0), each = length(a)),
                  stratum = factor(rep(seq_along(a), 2)))
  # The score test at the fit without exposure: U^2 / (the information on
  # exposure left after the strata's), from that fit's means.
  m0 <- glm(cases ~ stratum + offset(log(pt)), family = poisson, data = d,
            control = glm.control(epsilon = 1e-15, maxit = 100))
  mu <- fitted(m0); x1 <- d$exposed; x0 <- model.matrix(m0); w <- diag(mu)
  info <- t(x1) %*% w %*% x1 - t(x1) %*% w %*% x0 %*% solve(t(x0) %*% w %*% x0) %*% t(x0) %*% w %*% x1
  rao <- sum(x1 * (d$cases - mu))^2 / as.numeric(info)
  dist <- 1
  for (i in seq_along(a)) {
    n <- a[i] + c[i]; f <- dbinom(0:n, n, pt1[i] / (pt1[i] + pt0[i]))
    prod <- numeric(length(dist) + n)
    for (k in 0:n) prod[k + seq_along(dist)] <- prod[k + seq_along(dist)] + dist * f[k + 1]
    dist <- prod
  }
  obs <- sum(a) + 1
  exact1 <- min(sum(dist[1:obs]), sum(dist[obs:length(dist)]))
  exact2 <- min(1, sum(dist[dist <= dist[obs] * (1 + 1e-7)]))
  v <- c(rd, rao, pchisq(rao, 1, lower.tail = FALSE), exact1, exact2)
  cat(words, ";", paste(sapply(v, g), collapse = " "), "\n", sep = " ")
}
