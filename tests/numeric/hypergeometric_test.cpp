/*
 * Checks the log probabilities of a hypergeometric count, first against single values from R with
 * totals up to two million, then against each other over all small margins. The second test needs
 * no reference: it relies on the terms adding up to 1 and on none of them exceeding the one at
 * Mode.
 */
#include "numeric/hypergeometric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

TEST(Hypergeometric, LogTermsMatchR) {
  // R 4.2 dhyper(x, column, total - column, row, log = TRUE), printed with %.17g.
  struct Case {
    std::int64_t x, column, row, total;
    double log_p;
  };
  static const Case cases[] = {
      {3, 7, 5, 12, -0.81662823733096657},
      {0, 7, 5, 12, -6.6745613918144251},  // the lowest x
      {5, 7, 5, 12, -3.630038954091003},   // the highest
      {500000, 1000000, 999999, 1999999, -6.7869734163468936},
      {123456, 246913, 777778, 1555556, -6.3477693081958781},
      {400000, 700000, 800000, 1400000, -6.5983264763713967},
      {30735, 252667, 87719, 530123, -3416.5895973748743},  // far beyond a double's range
      {1, 1000000, 1000000, 2000000, -1386259.2499784278},
      {999999, 1000000, 1000000, 2000000, -1386259.2499784278},
  };
  for (const Case& c : cases) {
    const Hypergeometric h(c.row, c.column, c.total);
    // The tolerance grows with the size of the logarithm but never falls below 1e-14: about
    // 3.4e-11 for -3416.59, and 1e-14 for -0.82.
    EXPECT_NEAR(static_cast<double>(h.LogTerm(c.x)), c.log_p, 1e-14 * std::fmax(1, std::fabs(c.log_p)))
        << c.x << " of " << c.column << ", " << c.row << ", " << c.total;
  }
}

TEST(Hypergeometric, ModeIsTheMostProbableAndTheLargerOfATie) {
  // Every margin of totals up to 14: the terms rise to the mode and fall after it.
  for (std::int64_t total = 2; total <= 14; ++total) {
    for (std::int64_t row = 1; row < total; ++row) {
      // A column of 0 or of the whole total leaves a single possible x, so Low, Mode and High must
      // coincide.
      for (std::int64_t column = 0; column <= total; ++column) {
        const Hypergeometric h(row, column, total);
        auto p = [&](std::int64_t x) { return std::exp(h.LogTerm(x)); };
        const std::int64_t m = h.Mode();
        ASSERT_LE(h.Low(), m);
        ASSERT_LE(m, h.High());
        long double sum = 0;
        for (std::int64_t x = h.Low(); x <= h.High(); ++x) {
          sum += p(x);
          // Below the mode a tie is allowed, above it each term must be strictly smaller, which
          // makes Mode the larger of two equals. With total 2, row 1 and column 1, both 0 and 1
          // have probability one half, so the mode must be 1. The 1e-15 keeps rounding from
          // deciding a tie.
          if (x < m) {
            EXPECT_LE(p(x), p(m) * (1 + 1e-15L)) << x << " / " << row << " " << column << " " << total;
          } else if (x > m) {
            EXPECT_LT(p(x), p(m) * (1 - 1e-15L)) << x << " / " << row << " " << column << " " << total;
          }
        }
        EXPECT_NEAR(static_cast<double>(sum), 1, 1e-15) << row << " " << column << " " << total;
      }
    }
  }
}
