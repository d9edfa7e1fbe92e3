#include "numeric/risk_score_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "numeric/number_needed.h"

namespace {

constexpr long double kInf = 1e99L;

struct Case {
  std::int32_t x1, n1, x2, n2;
  double newcombe[2], koopman[2];
};

// tests/numeric/data/make_risk_score_limits.py at z = 1.96: Newcombe from
// statsmodels confint_proportions_2indep(method="newcomb"); Koopman solved
// by scipy brentq on the Pearson chi-square of the likelihood-fitted table,
// and within 1e-13 of statsmodels' score interval (correction=False) but
// where the generator says otherwise. An infinite upper limit stands as
// infinity.
const Case kCases[] = {
    {10, 100, 5, 100, {-0.026274430191590828, 0.1296258515566333}, {0.7433114748586149, 5.438867704852474}},
    {5, 100, 10, 100, {-0.1296258515566333, 0.026274430191590828}, {0.1838617988644613, 1.3453310406518475}},
    // zero cells: no exposed case, no unexposed case, every exposed ill
    {0, 100, 5, 100, {-0.11175196527208814, -0.0033267093789984964}, {0.0, 0.7517821187875873}},
    {10, 100, 0, 100, {0.041921611022058054, 0.1743673043676654},
     {2.6768378271376214, std::numeric_limits<double>::infinity()}},
    {10, 10, 3, 10, {0.2889342809226691, 0.892210712513788}, {1.6577513351879443, 9.277359775923168}},
    // every subject ill: the brentq limits are n1 / (n1 + z^2) and
    // 1 + z^2 / n2 in closed form (statsmodels' lower limit, 1.0000000355,
    // is wrong here: its root formula divides by zero at a fitted risk of 1)
    {10, 10, 5, 5, {-0.27754016876661636, 0.43449149475208104}, {10 / (10 + 1.96 * 1.96), 1 + 1.96 * 1.96 / 5}},
    {2, 5, 10, 10, {-0.8823817688407467, -0.1380516113819122}, {0.1176182311592533, 0.7692800677911629}},
    // a group of 1e5 beside a small one (statsmodels' closed-form root keeps
    // about 7 digits here; these are the brentq limits)
    {0, 10, 51652, 100000, {-0.5196166460939737, -0.23896254223986524}, {0.0, 0.5373324143197254}},
    {3, 10, 34736, 100000, {-0.23959345518787611, 0.25588108263087406}, {0.3103009776233054, 1.736743135642309}},
    {1, 3, 2, 3, {-0.7177774163062214, 0.3158072544148743}, {0.08432332554988607, 2.4519705088034454}},
    // large counts
    {4000, 100000, 2500, 100000, {0.01344914423062755, 0.016555754065909305}, {1.5232063626375, 1.6806806114397954}},
    {12345, 999999, 6789, 1000000, {0.005286650709494528, 0.0058261190800622375},
     {1.7655551756402592, 1.8727966942413459}},
};

void ExpectRelative(long double got, double want, const char* what, const Case& c) {
  const auto where = ::testing::Message() << what << " " << c.x1 << "/" << c.n1 << " vs " << c.x2 << "/" << c.n2;
  if (std::isinf(want)) {
    EXPECT_EQ(got, kInf) << where;
  } else if (want == 0) {
    EXPECT_EQ(got, 0) << where;
  } else {
    EXPECT_NEAR(static_cast<double>(got), want, 1e-9 * std::fabs(want)) << where;
  }
}

}  // namespace

TEST(RiskScoreLimits, NewcombeAndKoopmanMatchReferences) {
  for (const Case& c : kCases) {
    const Estimate d = NewcombeDifference(c.x1, c.n1, c.x2, c.n2, 1.96L);
    ASSERT_TRUE(d.computed && d.limits);
    EXPECT_EQ(d.value, static_cast<long double>(c.x1) / c.n1 - static_cast<long double>(c.x2) / c.n2);
    ExpectRelative(d.lower, c.newcombe[0], "Newcombe lower", c);
    ExpectRelative(d.upper, c.newcombe[1], "Newcombe upper", c);
    const Estimate r = KoopmanRatio(c.x1, c.n1, c.x2, c.n2, 1.96L, kInf);
    ASSERT_TRUE(r.computed && r.limits) << c.x1 << "/" << c.n1 << " vs " << c.x2 << "/" << c.n2;
    ExpectRelative(r.lower, c.koopman[0], "Koopman lower", c);
    ExpectRelative(r.upper, c.koopman[1], "Koopman upper", c);
  }
}

TEST(RiskScoreLimits, KoopmanStatisticVanishesAtTheEstimateAndMeetsZSquaredAtTheLimits) {
  const Estimate r = KoopmanRatio(10, 100, 5, 100, 1.96L, kInf);
  EXPECT_NEAR(static_cast<double>(KoopmanStatistic(10, 100, 5, 100, 2)), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(KoopmanStatistic(10, 100, 5, 100, r.lower)), 1.96 * 1.96, 1e-12);
  EXPECT_NEAR(static_cast<double>(KoopmanStatistic(10, 100, 5, 100, r.upper)), 1.96 * 1.96, 1e-12);
}

TEST(RiskScoreLimits, TablesWithoutInformationAreRefusedOrLeftWithoutLimits) {
  struct Refusal {
    std::int32_t x1, n1, x2, n2;
    bool ratio, difference;
  };
  // no subject in a group, a count above its group; no case at all
  const Refusal kRefusals[] = {{0, 0, 5, 100, false, false}, {5, 100, 0, 0, false, false},
                               {6, 5, 1, 5, false, false},   {0, 50, 0, 50, false, true}};
  for (const Refusal& c : kRefusals) {
    const Estimate r = KoopmanRatio(c.x1, c.n1, c.x2, c.n2, 1.96L, kInf);
    EXPECT_EQ(r.computed, c.ratio) << c.x1 << "/" << c.n1 << " vs " << c.x2 << "/" << c.n2;
    EXPECT_FALSE(r.limits) << c.x1 << "/" << c.n1 << " vs " << c.x2 << "/" << c.n2;
    EXPECT_EQ(NewcombeDifference(c.x1, c.n1, c.x2, c.n2, 1.96L).computed, c.difference);
  }
}

TEST(NumberNeeded, ReciprocalsOfTheDifferenceSplitAtInfinity) {
  using Side = NumberNeeded::Side;
  struct Piece {
    bool present;
    double nearest, farthest;
    bool to_infinity;
  };
  struct NnCase {
    const char* what;
    Estimate rd;
    Side side;
    double value;
    bool limits;
    Piece harm, benefit;
  };
  // The first row is epiR 2.0.57 epi.2by2(as.table(matrix(c(10, 90, 5, 95),
  // 2, byrow = TRUE)))$massoc.detail$NNT.strata.wald, printed to 15 digits:
  // 20 (-44.0967471113666, 8.15146001673383), from the risk difference's
  // Wald limits 0.05 -+ z sqrt(.1 .9 / 100 + .05 .95 / 100) at epiR's z =
  // qnorm(0.975).
  const long double z = 1.9599639845400536L;
  const long double se = std::sqrt(0.1L * 0.9L / 100 + 0.05L * 0.95L / 100);
  const NnCase kNn[] = {
      {"straddles 0", Estimate::With(0.05L, 0.05L - z * se, 0.05L + z * se), Side::Harm, 20, true,
       {true, 8.15146001673383, 0, true}, {true, 44.0967471113666, 0, true}},
      {"harm only", Estimate::With(0.1L, 0.05L, 0.2L), Side::Harm, 10, true, {true, 5, 20, false}, {}},
      {"benefit only", Estimate::With(-0.1L, -0.2L, -0.05L), Side::Benefit, 10, true, {}, {true, 5, 20, false}},
      {"lower limit exactly 0", Estimate::With(0.1L, 0, 0.2L), Side::Harm, 10, true, {true, 5, 0, true}, {}},
      {"no difference", Estimate::With(0, -0.1L, 0.1L), Side::None, 0, true, {true, 10, 0, true},
       {true, 10, 0, true}},
      {"equal limits", Estimate::With(0, 0, 0), Side::None, 0, false, {}, {}},
      {"no limits", Estimate::Of(-0.25L), Side::Benefit, 4, false, {}, {}},
  };
  for (const NnCase& c : kNn) {
    const NumberNeeded nn = NumberNeededOf(c.rd);
    EXPECT_EQ(nn.side, c.side) << c.what;
    EXPECT_NEAR(static_cast<double>(nn.value), c.value, 1e-12 * c.value) << c.what;
    EXPECT_EQ(nn.limits, c.limits) << c.what;
    for (const auto& [got, want, side] : {std::tuple{nn.harm, c.harm, "harm"}, {nn.benefit, c.benefit, "benefit"}}) {
      EXPECT_EQ(got.present, want.present) << c.what << " " << side;
      if (!want.present) continue;
      EXPECT_NEAR(static_cast<double>(got.nearest), want.nearest, 1e-12 * want.nearest) << c.what << " " << side;
      EXPECT_EQ(got.to_infinity, want.to_infinity) << c.what << " " << side;
      if (!want.to_infinity) {
        EXPECT_NEAR(static_cast<double>(got.farthest), want.farthest, 1e-12 * want.farthest) << c.what << " " << side;
      }
    }
  }
  EXPECT_EQ(NumberNeededOf(Estimate()).side, Side::None);
  EXPECT_FALSE(NumberNeededOf(Estimate()).limits);
}
