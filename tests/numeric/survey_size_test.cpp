#include "numeric/survey_size.h"

#include <gtest/gtest.h>

// References: the formulas written out in R 4.2.
TEST(PrevalenceSurveySize, RoundsAndCapsAtThePopulation) {
  struct Case {
    std::int32_t population;
    long double precision, prevalence, deff;
    long double subjects;
    bool capped;
  };
  static const Case cases[] = {
      // 768.03 + 0.49 = 768.52
      {999999, 0.05L, 0.5L, 2, 769, false},
      {999999, 0.05L, 0.5L, 1, 385, false},
      // 159.51: more than the population, which is then surveyed whole
      {100, 0.05L, 0.5L, 2, 100, true},
      {1, 0.05L, 0.5L, 1, 1, false},
      // 11.16 + 0.49 = 11.65: a small population, where d^2 N in place of
      // d^2 (N - 1) would give 10.91 + 0.49, 11
      {20, 0.2L, 0.5L, 1, 12, false},
  };
  for (const auto& c : cases) {
    const SurveySize s = PrevalenceSurveySize(c.population, c.precision, c.prevalence, c.deff, 1.96L);
    EXPECT_EQ(s.subjects, c.subjects) << c.population << " " << c.deff;
    EXPECT_EQ(s.capped, c.capped) << c.population << " " << c.deff;
  }
}

TEST(MeanHalfWidth, CodesAndCensus) {
  struct Case {
    std::int32_t n, population;
    long double sd;
    int code;
    double half_width;
  };
  // The unlimited-population code takes precedence over the small-sample one, as 20 out of 10
  // shows. All codes here come with a usable half-width.
  static const Case cases[] = {
      // 1.96 * 0.2 * sqrt(900 / 999)
      {100, 1000, 2, kMeanHalfWidthDone, 0.372069649},
      {20, 999999999, 2, kMeanSmallSample, 0.8765386},
      // a population smaller than the sample is taken as unlimited
      {20, 10, 2, kMeanUnlimitedPopulation, 0.8765386},
      {40, 0, 2, kMeanUnlimitedPopulation, 0.6198064},
      // a census has no sampling error, P = n = 1 included (was 0 / 0)
      {1, 1, 2, kMeanSmallSample, 0},
      {50, 50, 2, kMeanHalfWidthDone, 0},
  };
  for (const auto& c : cases) {
    long double h = -1;
    EXPECT_EQ(MeanHalfWidth(c.n, c.population, c.sd, 1.96L, h), c.code) << c.n << " " << c.population;
    EXPECT_NEAR(static_cast<double>(h), c.half_width, 1e-6) << c.n << " " << c.population;
  }
  // A sample size or standard deviation that is not positive leaves the output untouched.
  for (const auto& [n, sd] : {std::pair<std::int32_t, long double>{0, 2}, {10, 0}, {-1, 2}}) {
    long double h = 5;
    EXPECT_EQ(MeanHalfWidth(n, 1000, sd, 1.96L, h), kMeanNotComputed) << n << " " << sd;
    EXPECT_EQ(h, 5);
  }
}

TEST(MedianRankInterval, ClippedAndRoundedOutward) {
  struct Case {
    std::int32_t n;
    double median, lower, upper;
    std::int32_t first, last;
  };
  // The limits are (n + 1)/2 -+ 1.96 sqrt(n)/2: for 25 that is 13 -+ 4.9. The lower rank is
  // rounded down and the upper one up, so 8.1 to 17.9 becomes 8 to 18; without clipping, n = 1
  // would give rank 0.
  static const Case cases[] = {
      {25, 13, 8.1, 17.9, 8, 18},
      // 0.02 to 1.98 and 0.11 to 2.89 before clipping to the ranks that exist
      {1, 1, 1, 1, 1, 1},
      {2, 1.5, 1, 2, 1, 2},
      {100, 50.5, 40.7, 60.3, 40, 61},
  };
  for (const auto& c : cases) {
    const MedianRanks r = MedianRankInterval(c.n, 1.96L);
    EXPECT_NEAR(static_cast<double>(r.median), c.median, 1e-12) << c.n;
    EXPECT_NEAR(static_cast<double>(r.lower), c.lower, 1e-12) << c.n;
    EXPECT_NEAR(static_cast<double>(r.upper), c.upper, 1e-12) << c.n;
    EXPECT_EQ(r.first, c.first) << c.n;
    EXPECT_EQ(r.last, c.last) << c.n;
  }
}
