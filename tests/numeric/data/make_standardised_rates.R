# Reference values of tests/numeric/standardised_rates_test.cpp (printed as
# C++ table rows). Rscript tests/numeric/data/make_standardised_rates.R
# R 4.x with epiR 2.0.57.
suppressMessages(library(epiR))
options(digits = 17)
f <- function(x) formatC(x, digits = 17, format = "g")

cat("// SMR: O, E, conf, exact lower, upper, mid-p lower, upper, Byar lower, upper, exact two-sided p, mid-p two-sided p, Byar z, Byar p\n")
smr <- list(c(0, 3.2, .95), c(4, 3.3, .95), c(12, 5.5, .95), c(3, 10.1, .99), c(150, 120.7, .95),
            c(5000, 4800, .95), c(1, 0.01, .90), c(20, 20, .95))
for (s in smr) {
  o <- s[1]; e <- s[2]; cl <- s[3]; a <- 1 - cl
  ex.l <- if (o == 0) 0 else qchisq(a / 2, 2 * o) / 2 / e
  ex.u <- qchisq(1 - a / 2, 2 * o + 2) / 2 / e
  # Mid-p limits: uniroot on the Poisson tails (tol 1e-14).
  lo.f <- function(mu) ppois(o, mu, lower.tail = FALSE) + dpois(o, mu) / 2 - a / 2
  up.f <- function(mu) ppois(o - 1, mu) + dpois(o, mu) / 2 - a / 2
  mp.l <- if (o == 0) 0 else uniroot(lo.f, c(1e-12, o + 50 * sqrt(o + 1) + 100), tol = 1e-14)$root / e
  mp.u <- uniroot(up.f, c(1e-12, o + 50 * sqrt(o + 1) + 100), tol = 1e-14)$root / e
  # epi.smr refuses O = 0 (its whole-number check divides by 0): there,
  # Breslow and Day's formulas as epi.smr writes them, with O' = 1.
  if (o > 0) {
    b <- epi.smr(obs = o, exp = e, method = "byar", conf.level = cl)
  } else {
    z <- qnorm(1 - a / 2); bz <- 3 * (1 - 1 / 9 - e^(1 / 3))
    b <- list(lower = 0, upper = (1 - 1 / 9 + z / 3)^3 / e, test.statistic = bz, p.value = 2 * pnorm(-abs(bz)))
  }
  b.l <- b$lower
  # Exact and mid-p tests: epi.smr's "fisher" rule (twice the tail on the
  # observation's side), written with ppois for any count.
  tail <- if (o < e) ppois(o, e) else ppois(o - 1, e, lower.tail = FALSE)
  ex.p <- min(1, 2 * tail)
  mp.p <- min(1, 2 * (tail - dpois(o, e) / 2))
  cat(sprintf("{%s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s},\n", f(o), f(e), f(cl), f(ex.l), f(ex.u), f(mp.l),
              f(mp.u), f(b.l), f(b$upper), f(ex.p), f(mp.p), f(b$test.statistic), f(b$p.value)))
}

cat("// epi.smr(method = 'mid.p') itself, O <= 5: O, E, lower, upper, p\n")
for (s in list(c(4, 3.3), c(2, 6.5))) {
  m <- epi.smr(obs = s[1], exp = s[2], method = "mid.p", conf.level = 0.95)
  cat(sprintf("{%s, %s, %s, %s, %s},\n", f(s[1]), f(s[2]), f(m$lower), f(m$upper), f(m$p.value)))
}

cat("// Direct standardisation, epi.directadj: cases | time | standard, rate, lower, upper\n")
dsr <- list(
  list(c(10, 20, 30), c(1000, 2000, 1500), c(300, 500, 200), 0.95),
  list(c(0, 3, 0), c(500, 800, 200), c(1, 2, 1), 0.95),
  list(c(0, 0), c(100, 400), c(5, 5), 0.95),
  list(c(15000, 22000, 41000), c(1.2e6, 2.5e6, 3.1e6), c(2e5, 5e5, 3e5), 0.99),
  list(c(1, 2), c(10, 2000), c(800, 200), 0.95))
for (d in dsr) {
  levels <- paste0("s", seq_along(d[[1]]))
  obs <- matrix(d[[1]], nrow = 1, dimnames = list("g", levels))
  tar <- matrix(d[[2]], nrow = 1, dimnames = list("g", levels))
  std <- matrix(d[[3]], nrow = 1, dimnames = list("", levels))
  r <- epi.directadj(obs, tar, std, units = 1, conf.level = d[[4]])$adj.strata
  cat(sprintf("{{%s}, {%s}, {%s}, %s, %s, %s, %s},\n", paste(d[[1]], collapse = ", "),
              paste(d[[2]], collapse = ", "), paste(d[[3]], collapse = ", "), f(d[[4]]), f(r$est), f(r$lower), f(r$upper)))
}

cat("// Two standardised rates compared (ln ratio and difference normal): ratio, lower, upper, z, p, difference, lower, upper\n")
cmp <- function(x1, n1, x2, n2, s, cl) {
  w <- s / sum(s); z <- qnorm(1 - (1 - cl) / 2)
  y1 <- sum(w * x1 / n1); v1 <- sum(w^2 * x1 / n1^2)
  y2 <- sum(w * x2 / n2); v2 <- sum(w^2 * x2 / n2^2)
  sd <- sqrt(v1 / y1^2 + v2 / y2^2); r <- y1 / y2; zz <- log(r) / sd
  cat(sprintf("{%s, %s, %s, %s, %s, %s, %s, %s},\n", f(r), f(r * exp(-z * sd)), f(r * exp(z * sd)), f(zz),
              f(2 * pnorm(-abs(zz))), f(y1 - y2), f(y1 - y2 - z * sqrt(v1 + v2)), f(y1 - y2 + z * sqrt(v1 + v2))))
}
cmp(c(10, 20, 30), c(1000, 2000, 1500), c(5, 25, 18), c(1100, 2500, 1300), c(300, 500, 200), 0.95)
cmp(c(15000, 22000, 41000), c(1.2e6, 2.5e6, 3.1e6), c(14000, 23000, 40000), c(1.1e6, 2.6e6, 3.0e6), c(2e5, 5e5, 3e5), 0.99)

cat("// Gamma quantiles, qgamma(p, shape): shape, p, quantile\n")
for (q in list(c(0.5, 0.025), c(3.7, 0.975), c(1e5, 0.0005), c(1e-3, 0.9), c(250, 0.5)))
  cat(sprintf("{%s, %s, %s},\n", f(q[1]), f(q[2]), f(qgamma(q[2], q[1]))))
