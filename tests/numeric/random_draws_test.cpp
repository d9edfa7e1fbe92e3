#include "numeric/random_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

// Pearson's chi-square of observed counts against equal expected counts.
double ChiSquare(const std::map<std::int64_t, long>& counts, std::size_t cells, long total) {
  const double expected = static_cast<double>(total) / static_cast<double>(cells);
  double sum = 0;
  for (const auto& [value, count] : counts) {
    const double d = static_cast<double>(count) - expected;
    sum += d * d / expected;
  }
  // Cells never drawn count too.
  sum += static_cast<double>(cells - counts.size()) * expected;
  return sum;
}

// Upper 0.1% points of chi-square (R 4.2 qchisq(0.999, df)).
constexpr double kChi9 = 27.877;    // 9 df
constexpr double kChi10 = 29.588;   // 10 df (11 values)

}  // namespace

TEST(RandomDraws, EveryValueOfTheRangeIsEquallyLikelyEndsIncluded) {
  struct Case {
    std::int64_t low, high;
    bool repeat;
    double critical;
  };
  // The old rounding of U * (high - low) drew each end half as often as the
  // rest: over 100 000 draws of 0..10 that is a chi-square near 2300.
  static const Case cases[] = {{0, 10, true, kChi10}, {999999989, 999999999, true, kChi10}, {1, 10, true, kChi9}};
  for (const Case& c : cases) {
    const long draws = 100000;
    const auto values = RandomSample(draws, c.low, c.high, c.repeat, 20261224);
    ASSERT_EQ(values.size(), static_cast<std::size_t>(draws));
    std::map<std::int64_t, long> counts;
    for (auto v : values) {
      ASSERT_GE(v, c.low);
      ASSERT_LE(v, c.high);
      ++counts[v];
    }
    EXPECT_LT(ChiSquare(counts, static_cast<std::size_t>(c.high - c.low + 1), draws), c.critical) << c.low;
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(c.high - c.low + 1)) << c.low;
  }
}

TEST(RandomDraws, SamplesWithoutRepetitionAreSimpleRandomSamples) {
  // 3 of 1..5: each of the 10 subsets equally likely over 20 000 samples.
  std::map<std::int64_t, long> subsets;
  for (std::uint32_t seed = 1; seed <= 20000; ++seed) {
    const auto s = RandomSample(3, 1, 5, false, seed);
    ASSERT_EQ(s.size(), 3u);
    ASSERT_TRUE(s[0] < s[1] && s[1] < s[2]) << seed;
    ++subsets[s[0] * 100 + s[1] * 10 + s[2]];
  }
  EXPECT_EQ(subsets.size(), 10u);
  EXPECT_LT(ChiSquare(subsets, 10, 20000), kChi9);
}

TEST(RandomDraws, WholeRangeWithoutRepetitionListsEveryValueOnce) {
  const auto all = RandomSample(10, 1, 10, false, 7);
  const std::vector<std::int64_t> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(all, expected);
  // Nearly the whole of a large range: exactly count draws, no waiting for
  // the last free values.
  const auto near = RandomSample(9999, 1, 10000, false, 7);
  EXPECT_EQ(std::set<std::int64_t>(near.begin(), near.end()).size(), 9999u);
  EXPECT_TRUE(RandomSample(11, 1, 10, false, 7).empty());
  EXPECT_TRUE(RandomSample(1, 10, 1, true, 7).empty());
}

TEST(RandomDraws, ASeedReproducesItsDrawsExactly) {
  EXPECT_EQ(RandomSample(50, 0, 999999999, false, 424242), RandomSample(50, 0, 999999999, false, 424242));
  EXPECT_NE(RandomSample(50, 0, 999999999, false, 424242), RandomSample(50, 0, 999999999, false, 424243));
  // The same numbers on every build: the engine's sequence is fixed by the
  // standard and the reduction to a range is the program's own.
  const std::vector<std::int64_t> sample = RandomSample(5, 1, 100, false, 12345);
  const std::vector<std::int64_t> table = RandomTable(5, 3, 12345);
  EXPECT_EQ(sample, (std::vector<std::int64_t>{31, 64, 88, 91, 97}));
  EXPECT_EQ(table, (std::vector<std::int64_t>{346, 521, 285, 954, 996}));
}

TEST(RandomDraws, LargeRangesKeepTheirNumbersAndComeOutSorted) {
  // Values written down from the program before its set of taken values
  // and its sort were replaced; a sample needs every bit of the range in
  // the sort (three passes below a billion, four past 2^33).
  const auto billion = RandomSample(9999, 1, 999999999, false, 5);
  ASSERT_EQ(billion.size(), 9999u);
  EXPECT_EQ(std::vector<std::int64_t>(billion.begin(), billion.begin() + 6),
            (std::vector<std::int64_t>{11560, 143768, 431883, 514148, 655730, 764300}));
  EXPECT_EQ(std::vector<std::int64_t>(billion.end() - 3, billion.end()),
            (std::vector<std::int64_t>{999675154, 999719261, 999956594}));
  EXPECT_TRUE(std::adjacent_find(billion.begin(), billion.end(), std::greater_equal<>()) == billion.end());
  const std::int64_t top = std::int64_t{1} << 40;
  const auto wide = RandomSample(5000, 0, top, false, 99);
  ASSERT_EQ(wide.size(), 5000u);
  EXPECT_EQ(wide[0], 18287321);
  EXPECT_EQ(wide[1], 266375268);
  EXPECT_EQ(wide[4998], 1099354721705);
  EXPECT_EQ(wide[4999], 1099431875355);
  EXPECT_TRUE(std::adjacent_find(wide.begin(), wide.end(), std::greater_equal<>()) == wide.end());
  const auto repeated = RandomSample(5000, 0, top, true, 99);
  EXPECT_EQ(repeated[0], 206017044);
  EXPECT_EQ(repeated[2500], 547180454443);
  EXPECT_EQ(repeated[4999], 1099241934543);
  EXPECT_TRUE(std::is_sorted(repeated.begin(), repeated.end()));
}

TEST(RandomDraws, TableEntriesCoverEveryDigit) {
  const auto one = RandomTable(100000, 1, 99);
  std::map<std::int64_t, long> counts;
  for (auto v : one) ++counts[v];
  EXPECT_EQ(counts.size(), 10u);
  EXPECT_LT(ChiSquare(counts, 10, 100000), kChi9);
  for (auto v : RandomTable(1000, 9, 99)) ASSERT_TRUE(v >= 0 && v <= 999999999) << v;
}

TEST(RandomDraws, FreshSeedsAreInRange) {
  for (int i = 0; i < 100; ++i) {
    const std::uint32_t seed = FreshSeed();
    EXPECT_TRUE(seed >= 1 && seed <= kMaxSeed) << seed;
  }
}
