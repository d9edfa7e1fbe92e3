# Writes the reference estimates and 95% limits of the common odds ratio used
# by exact_odds_ratio_test.cpp. Run from this folder:
#   Rscript make_exact_odds_ratio.R
#
# fisher.test and mantelhaen.test(exact = TRUE) solve their equations with
# uniroot's default tolerance (about 1e-4), too coarse for four significant
# digits. So the script solves the same conditional equations again on the
# exact distribution of T built from dhyper, with a tolerance of 1e-13, and
# stops unless the result agrees with fisher.test / mantelhaen.test to
# their own precision. The mid-p limits, which those functions do not give,
# come from the same distribution.
#
# One case a line: name | confidence | strata as "a b c d", separated by
# ";" | estimate, exact lower, exact upper, mid-p lower, mid-p upper.

exact_distribution <- function(tables) {
  support <- 0
  prob <- 1
  for (t in tables) {
    a <- t[1]; b <- t[2]; c <- t[3]; d <- t[4]
    lo <- max(0, a + b - (b + d)); hi <- min(a + c, a + b)
    x <- lo:hi
    p <- dhyper(x, a + c, b + d, a + b)
    support <- outer(support, x, "+")
    prob <- outer(prob, p, "*")
    s <- sort(unique(as.vector(support)))
    prob <- tapply(as.vector(prob), factor(as.vector(support), levels = s), sum)
    support <- s
    prob <- as.vector(prob)
  }
  list(support = support, logp = log(prob))
}

weights <- function(dist, psi) {
  lw <- dist$logp + log(psi) * dist$support
  w <- exp(lw - max(lw))
  w / sum(w)
}

solve_log <- function(f) {
  exp(uniroot(function(l) f(exp(l)), c(-60, 60), tol = 1e-13)$root)
}

reference <- function(tables, conf) {
  alpha <- (1 - conf) / 2
  dist <- exact_distribution(tables)
  tobs <- sum(sapply(tables, function(t) t[1]))
  tmin <- min(dist$support); tmax <- max(dist$support)
  upper_tail <- function(psi, mid) {
    w <- weights(dist, psi)
    sum(w[dist$support > tobs]) + (if (mid) 0.5 else 1) * sum(w[dist$support == tobs])
  }
  lower_tail <- function(psi, mid) {
    w <- weights(dist, psi)
    sum(w[dist$support < tobs]) + (if (mid) 0.5 else 1) * sum(w[dist$support == tobs])
  }
  if (tobs == tmin) {
    est <- 0; lo <- 0; mlo <- 0
  } else {
    lo <- solve_log(function(psi) upper_tail(psi, FALSE) - alpha)
    mlo <- solve_log(function(psi) upper_tail(psi, TRUE) - alpha)
  }
  if (tobs == tmax) {
    est <- Inf; hi <- Inf; mhi <- Inf
  } else {
    hi <- solve_log(function(psi) lower_tail(psi, FALSE) - alpha)
    mhi <- solve_log(function(psi) lower_tail(psi, TRUE) - alpha)
  }
  if (tobs > tmin && tobs < tmax) {
    est <- solve_log(function(psi) sum(dist$support * weights(dist, psi)) - tobs)
  }
  c(est, lo, hi, mlo, mhi)
}

# The same values from R's own tests, to their tolerance: uniroot's 1.2e-4
# on psi below 1 and on 1/psi above.
check_against_r <- function(tables, conf, ours) {
  if (length(tables) == 1) {
    t <- tables[[1]]
    r <- fisher.test(matrix(t, 2, byrow = TRUE), conf.level = conf)
  } else {
    r <- mantelhaen.test(array(sapply(tables, function(t) c(t[1], t[3], t[2], t[4])),
                               c(2, 2, length(tables))), exact = TRUE, conf.level = conf)
  }
  theirs <- c(r$estimate, r$conf.int)
  close <- function(x, y) {
    if (is.infinite(x) || is.infinite(y)) return(x == y)
    if (y <= 1) abs(x - y) <= 2.5e-4 else abs(1 / x - 1 / y) <= 2.5e-4
  }
  if (!all(mapply(close, ours[1:3], theirs))) { print(tables); print(ours); print(theirs) }
  stopifnot(mapply(close, ours[1:3], theirs))
}

set.seed(20261222)
random_strata <- function(k, size) {
  lapply(1:k, function(i) {
    repeat {
      t <- rpois(4, sample(size, 4, replace = TRUE)) + 0
      if (sum(t) > 1 && (t[1] * t[4] > 0 || t[2] * t[3] > 0)) return(t)
    }
  })
}

cases <- list(
  "example" = list(c(10, 20, 5, 40)),
  "A zero" = list(c(0, 10, 5, 15)),
  "B zero" = list(c(8, 0, 4, 12)),
  "C zero" = list(c(2, 30, 0, 20)),
  "D zero" = list(c(6, 4, 9, 0)),
  "ones" = list(c(1, 1, 1, 1)),
  "small" = list(c(3, 1, 1, 3)),
  "moderate" = list(c(12, 5, 6, 14)),
  "rare exposure" = list(c(1, 99, 3, 97)),
  "no association" = list(c(50, 50, 50, 50)),
  "large" = list(c(100, 200, 50, 400)),
  "wide range" = list(c(300, 2500, 200, 2800)),
  "two strata" = list(c(10, 20, 5, 40), c(6, 10, 3, 12)),
  "strata with zero cells" = list(c(0, 5, 2, 8), c(3, 0, 4, 6), c(5, 5, 5, 5)),
  "with an empty row" = list(c(4, 6, 2, 9), c(0, 0, 3, 4), c(7, 3, 5, 6)),
  "all at minimum" = list(c(0, 5, 3, 7), c(0, 4, 2, 6)),
  "all at maximum" = list(c(4, 0, 3, 7), c(6, 5, 0, 2)),
  "protective" = list(c(2, 18, 8, 12), c(1, 9, 6, 9), c(3, 12, 7, 8), c(0, 6, 4, 5)),
  "five random" = random_strata(5, 3:15),
  "ten random" = random_strata(10, 1:12),
  "twenty small" = random_strata(20, 1:4),
  "twenty larger" = random_strata(20, 5:40),
  # Few cases, many non-cases: hypergeometric terms near 1e1800 a stratum.
  "twenty with large margins" = lapply(1:20, function(i) c(1 + i %% 4, 2995 - i, 2 + i %% 3, 2990 - i))
)

# Every case at 95%, a few at the other levels the program offers.
runs <- c(lapply(names(cases), function(n) list(n, 0.95)),
          lapply(c(0.9, 0.99, 0.999, 0.9999), function(l) list("example", l)),
          list(list("large", 0.999), list("twenty larger", 0.9999), list("A zero", 0.9)))
rows <- c()
for (run in runs) {
  name <- run[[1]]; conf <- run[[2]]
  tables <- cases[[name]]
  ours <- reference(tables, conf)
  check_against_r(tables, conf, ours)
  strata <- paste(sapply(tables, paste, collapse = " "), collapse = ";")
  rows <- c(rows, paste(name, conf, strata,
                        paste(formatC(ours, digits = 12, format = "g"), collapse = " "), sep = "|"))
}
writeLines(c("# name|confidence|strata a b c d;...|estimate lower upper mid-p-lower mid-p-upper",
             rows), "exact_odds_ratio.txt")
