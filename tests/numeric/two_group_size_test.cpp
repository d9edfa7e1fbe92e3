#include "numeric/two_group_size.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/power_deviate.h"

// References: Fleiss (1981) 3.18 with the Fleiss-Tytun-Ury correction,
// written out in R 4.2 (n0 and the corrected n as reals); R's own
// power.prop.test(p1 = .1, p2 = .2, power = .8)$n = 198.96 agrees with n0 to
// the three-decimal deviates.
TEST(FleissSampleSize, MatchesTheFormulaInR) {
  struct Case {
    TwoGroups design;
    long double za, zb;
    double n0;
    long double group1, group2;
  };
  static const Case cases[] = {
      // relative risk 2 at 10%, equal groups: 219 + 219
      {{0.2L, 0.1L, 1}, 1.96L, 0.842L, 199.021974949, 219, 219},
      // four unexposed per exposed: 128 + 512 (the exposed are group 1)
      {{0.2L, 0.1L, 4}, 1.96L, 0.842L, 114.876793221, 128, 512},
      // odds ratio 2 at 30% exposed among controls: 153 + 153
      {{0.6L / 1.3L, 0.3L, 1}, 1.96L, 0.842L, 140.697042306, 153, 153},
      // a quarter as many in group 2, 99% and 90%: n = 329.81 gives 330 + 83
      {{0.3L, 0.1L, 0.25L}, 2.576L, 1.282L, 305.283146727, 330, 83},
  };
  for (const auto& c : cases) {
    const TwoGroups& d = c.design;
    EXPECT_NEAR(static_cast<double>(FleissSize(d, c.za, c.zb)), c.n0, 1e-8) << d.p1 << " " << d.ratio;
    const GroupSizes sizes = FleissCorrectedSizes(d, c.za, c.zb);
    EXPECT_EQ(sizes.group1, c.group1) << d.p1 << " " << d.ratio;
    EXPECT_EQ(sizes.group2, c.group2) << d.p1 << " " << d.ratio;
    EXPECT_EQ(sizes.total, c.group1 + c.group2) << d.p1 << " " << d.ratio;
  }
}

// The power of the size found is the power asked for: the two equations
// are one, solved for n or for zb (R 4.2: 80.006% at n 219, r 1).
TEST(FleissPower, InvertsTheSampleSize) {
  struct Case {
    TwoGroups design;
    long double n;
    double zb, percent;
  };
  static const Case cases[] = {
      {{0.2L, 0.1L, 1}, 219, 0.841844228014, 80.006242409355},
      // n' = 219 - 12.5 rounds half up to 207
      {{0.2L, 0.1L, 4}, 219, 1.70094984827, 95.55237974958},
      // a study smaller than its design: power below 50%
      {{0.2L, 0.1L, 1}, 40, -1.08507577692, 13.89440474006},
  };
  for (const auto& c : cases) {
    long double zb = 0;
    ASSERT_EQ(FleissPowerDeviate(c.design, c.n, 1.96L, zb), kComputed) << c.n;
    EXPECT_NEAR(static_cast<double>(zb), c.zb, 1e-9) << c.n;
    EXPECT_NEAR(static_cast<double>(PowerPercent(zb)), c.percent, 1e-6) << c.n;
  }
  // n' = n - 20 <= 0: no power, zb untouched (was the square root of a
  // negative number).
  for (long double n : {0.0L, 10.0L, 20.0L}) {
    long double zb = 7;
    EXPECT_EQ(FleissPowerDeviate({0.2L, 0.1L, 1}, n, 1.96L, zb), kMainNotComputed) << n;
    EXPECT_EQ(zb, 7) << n;
  }
}

// R 4.2, the inverse written out:
//   cc <- function(n, r, OR, p0, za) { p1 <- OR*p0/(1+p0*(OR-1)); d <- p1-p0
//     pb <- (p1+r*p0)/(r+1); A <- pb*(1-pb)*(1+1/r); B <- p1*(1-p1)+p0*(1-p0)/r
//     k <- (r+1)/(r*d); n0 <- (n-k/2)^2/n; zb <- (d*sqrt(n0)-za*sqrt(A))/sqrt(B)
//     c(zb, 100*pnorm(zb)) }
TEST(FleissCorrectedPower, MatchesTheInverseInR) {
  struct Case {
    TwoGroups design;
    long double n, za;
    double zb, percent;
  };
  const long double cases_p1 = 0.6L / 1.3L;  // odds ratio 2 at 30% exposed among controls
  const Case cases[] = {
      {{cases_p1, 0.3L, 1}, 100, 1.96L, 0.250223438343092, 59.879271975255897},
      {{cases_p1, 0.3L, 3}, 100, 1.96L, 0.843976583373716, 80.065875449974385},
      {{cases_p1, 0.3L, 1}, 30, 2.576L, -1.57537472556185, 5.75849873871761},
      {{cases_p1, 0.3L, 1}, 153, 1.96L, 0.843733881043574, 80.059093489197792},
  };
  for (const auto& c : cases) {
    long double zb = 0;
    ASSERT_EQ(FleissCorrectedPowerDeviate(c.design, c.n, c.za, zb), kComputed) << c.n;
    EXPECT_NEAR(static_cast<double>(zb), c.zb, 1e-9 * (1 + std::fabs(c.zb))) << c.n << " " << c.design.ratio;
    EXPECT_NEAR(static_cast<double>(PowerPercent(zb)), c.percent, 1e-9 * c.percent) << c.n;
  }
  // n <= k/2 = 1 / d = 6.19...: nothing left of n0, zb untouched.
  for (long double n : {0.0L, 3.0L, 6.0L}) {
    long double zb = 7;
    EXPECT_EQ(FleissCorrectedPowerDeviate({cases_p1, 0.3L, 1}, n, 1.96L, zb), kMainNotComputed) << n;
    EXPECT_EQ(zb, 7) << n;
  }
}

// The power of the size found is the power asked for: size, then power, on
// designs across ratios, effects, levels and powers. The real size gives
// the deviate back; the whole size prints the power asked for, one subject
// fewer falls short of it.
TEST(FleissCorrectedPower, InvertsTheSize) {
  struct Case {
    TwoGroups design;
    long double za, zb;
  };
  static const Case cases[] = {
      {{0.6L / 1.3L, 0.3L, 1}, 1.96L, 0.842L},       // odds ratio 2 at 30%
      {{0.6L / 1.3L, 0.3L, 4}, 1.96L, 0.842L},       // four controls per case
      {{0.1L / 1.01L, 0.01L, 1}, 2.576L, 1.282L},    // odds ratio 10 at 1%, 99% and 90%
      {{0.45L / 1.45L, 0.9L, 0.5L}, 1.645L, 0.253L}, // protective, 90% exposed, 60%
      {{0.55L / 1.05L, 0.5L, 10}, 3.29053L, 2.326L}, // odds ratio 1.1, 99.9% and 99%
      {{0.05L * 3 / 1.1L, 0.05L, 0.1L}, 1.96L, 1.645L},
  };
  for (const auto& c : cases) {
    const TwoGroups& d = c.design;
    const long double real = FleissCorrectedSize(d, c.za, c.zb);
    long double zb = 0;
    ASSERT_EQ(FleissCorrectedPowerDeviate(d, real, c.za, zb), kComputed) << d.p1;
    EXPECT_NEAR(static_cast<double>(zb), static_cast<double>(c.zb), 1e-12) << d.p1 << " " << d.ratio;

    const long double whole = FleissCorrectedSizes(d, c.za, c.zb).group1;
    const long double target = PowerPercent(c.zb);
    ASSERT_EQ(FleissCorrectedPowerDeviate(d, whole, c.za, zb), kComputed) << d.p1;
    EXPECT_GE(PowerPercent(zb), target - 0.05L) << d.p1 << " " << d.ratio << " n " << whole;
    ASSERT_EQ(FleissCorrectedPowerDeviate(d, whole - 1, c.za, zb), kComputed) << d.p1;
    EXPECT_LT(PowerPercent(zb), target) << d.p1 << " " << d.ratio << " n " << whole;
  }
}

TEST(PowerDeviate, TableAndOutOfRange) {
  long double z = -1;
  std::string caption = "x";
  PowerDeviate(2, z, caption);
  EXPECT_EQ(z, 0.842L);
  EXPECT_EQ(caption, "80%");
  PowerDeviate(5, z, caption);
  EXPECT_EQ(caption, "99%");
  PowerDeviate(6, z, caption);
  PowerDeviate(-1, z, caption);
  EXPECT_EQ(z, 2.326L);
  EXPECT_EQ(caption, "99%");
}
