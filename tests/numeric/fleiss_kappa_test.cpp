#include "numeric/fleiss_kappa.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void ExpectRelative(long double got, double want, double tolerance) {
  if (want == 0) {
    EXPECT_LT(got, 1e-300L);
    return;
  }
  EXPECT_NEAR(static_cast<double>(got) / want, 1.0, tolerance) << static_cast<double>(got);
}

}  // namespace

// Rows from tests/numeric/data/make_fleiss_kappa.py (statsmodels
// fleiss_kappa for the estimate; the null standard error, z and p written
// out with numpy and scipy). The first is the ten subjects and fourteen
// raters of the example on the English Wikipedia page of Fleiss' kappa
// (kappa 0.210). The tails of z = 12.4 and 159 are computed directly: the
// second is below the range of a double, where scipy prints 0.
TEST(FleissKappa, MatchesStatsmodels) {
  struct Case {
    const char* name;
    int subjects, categories;
    std::vector<long double> counts;
    double kappa, se0, z, p;
  };
  static const Case cases[] = {
      {"wikipedia", 10, 5, {0, 0, 0, 0, 14, 0, 2, 6, 4, 2, 0, 0, 3, 5, 6, 0, 3, 9, 2, 0, 2, 2, 8, 1, 1,
                            7, 7, 0, 0, 0,  3, 2, 6, 3, 0, 2, 5, 3, 2, 2, 6, 5, 2, 1, 0, 0, 2, 2, 3, 7},
       0.20993070442195522, 0.016965069224393132, 12.374291059190464, 3.6005943234666626e-35},
      {"two categories", 5, 2, {3, 0, 2, 1, 0, 3, 1, 2, 3, 0}, 0.44444444444444431, 0.2581988897471611,
       1.7213259316477405, 0.08519169643587951},
      {"unused category", 4, 4, {2, 0, 1, 0, 0, 0, 3, 0, 3, 0, 0, 0, 1, 0, 2, 0}, 0.33333333333333326,
       0.28867513459481287, 1.1547005383792512, 0.24821307898992362},
      {"perfect", 4, 3, {4, 0, 0, 0, 4, 0, 0, 0, 4, 4, 0, 0}, 1, 0.14719601443879743, 6.7936622048675757,
       1.0932219338166485e-11},
      {"disagreement", 4, 2, {1, 1, 1, 1, 1, 1, 2, 0}, -0.59999999999999998, 0.5, -1.2, 0.23013934044341644},
      {"large counts", 6, 3, {99, 0, 0, 50, 49, 0, 0, 33, 66, 10, 80, 9, 0, 0, 99, 98, 1, 0},
       0.66596864976953385, 0.0041804965760495688, 159.3037185067742, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FleissKappaResult r;
    ASSERT_EQ(FleissKappa(c.counts, c.subjects, c.categories, r), kComputed);
    ExpectRelative(r.kappa, c.kappa, 1e-9);
    ExpectRelative(r.se0, c.se0, 1e-9);
    ExpectRelative(r.z, c.z, 1e-9);
    ExpectRelative(r.p_two_sided, c.p, 1e-9);
  }
}

TEST(FleissKappa, RefusesTablesWithoutAKappa) {
  struct Case {
    const char* why;
    int subjects, categories;
    std::vector<long double> counts;
  };
  static const Case cases[] = {
      {"one subject", 1, 2, {1, 1}},
      {"one category", 2, 1, {2, 2}},
      {"one rater each", 2, 2, {1, 0, 0, 1}},
      {"rows of unequal sums", 2, 2, {1, 1, 2, 1}},
      {"every rating in one category", 3, 2, {3, 0, 3, 0, 3, 0}},
      {"a negative count", 2, 2, {3, -1, 1, 1}},
      {"counts short of the table", 3, 2, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    FleissKappaResult r;
    r.kappa = 7;
    EXPECT_EQ(FleissKappa(c.counts, c.subjects, c.categories, r), kMainNotComputed) << c.why;
    EXPECT_EQ(r.kappa, 7) << c.why;
  }
}
