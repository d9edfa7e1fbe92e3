#include "numeric/fisher_exact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>


namespace {

struct Table {
  std::int32_t a, b, c, d;
};

// Every arrangement of a table that keeps the test: the table itself, its
// rows exchanged, its columns exchanged, both, and the transposes of these.
std::vector<Table> Arrangements(const Table& t) {
  std::vector<Table> out;
  for (const Table& u : {t, Table{t.a, t.c, t.b, t.d}}) {
    out.push_back(u);
    out.push_back({u.c, u.d, u.a, u.b});
    out.push_back({u.b, u.a, u.d, u.c});
    out.push_back({u.d, u.c, u.b, u.a});
  }
  return out;
}

void ExpectClose(long double actual, double expected, const char* what, const Table& t) {
  double tolerance = std::max(1e-9 * expected, 1e-300);
  EXPECT_NEAR(static_cast<double>(actual), expected, tolerance)
      << what << " of " << t.a << " " << t.b << " / " << t.c << " " << t.d;
}

}  // namespace

TEST(FisherExact2x2, MatchesRAndKeepsEveryArrangement) {
  // Reference values from R 4.2 fisher.test(matrix(c(a, b, c, d), 2, byrow = TRUE)):
  // two-sided from the default, one-sided from alternative = "less" when
  // ad <= bc and "greater" otherwise (printed with %.15g).
  struct Case {
    Table t;
    double one, two;
  };
  static const Case cases[] = {
      {{1, 9, 11, 3}, 0.00137972809261004, 0.00275945618522008},
      {{10, 90, 5, 95}, 0.141381915188891, 0.282763830377781},
      {{0, 5, 5, 5}, 0.0839160839160838, 0.100899100899101},
      {{2, 7, 8, 2}, 0.0185217259520665, 0.0230141375652212},
      {{12, 5, 7, 25}, 0.00122676381817541, 0.00167031986345345},
      {{7, 0, 3, 5}, 0.0186480186480186, 0.0256410256410256},
      {{3, 12, 9, 4}, 0.0117198366760892, 0.0200176485544637},
      {{40, 60, 30, 90}, 0.0128014228946971, 0.0202745092658988},
      {{100, 200, 150, 120}, 6.7748189450259e-08, 9.65421849485564e-08},
      // The table with a = 2 is exactly as probable as the observed one.
      {{1, 1, 6, 2}, 0.533333333333333, 1},
      {{2, 3, 6, 4}, 0.426573426573427, 0.608391608391608},
      // Ties that rounding decides: the table with a = 4 (of 5 1 / 2 9) is
      // exactly as probable as the observed one, but its term, walked from
      // the observed one by ratios, comes out a few units in the last place
      // above it; without the relative tolerance it would be left out and
      // the two-sided p would halve (0.0175).
      {{5, 1, 2, 9}, 0.0175339366515837, 0.0345022624434389},
      {{0, 6, 7, 4}, 0.0169683257918552, 0.0345022624434389},
      // Past the mode on the far side: the table with a = 8 is exactly as
      // probable as the observed a = 6 (dhyper gives both 0.2035793); left
      // out, the two-sided p would drop to 0.552.
      {{6, 6, 49, 34}, 0.385893791947475, 0.755704879007164},
      // Six-digit counts.
      {{500123, 499877, 498765, 501235}, 0.0274865226892112, 0.0549730453784229},
      {{123456, 234567, 130000, 230000}, 1.56444068210513e-47, 3.04086876540647e-47},
      {{1, 2, 3, 999999}, 1.19999040005814e-05, 1.1999904000648e-05},
      {{999999, 999999, 999999, 999999}, 0.500398942405064, 1},
      {{999999, 1, 1, 999999}, 0, 0},  // far below the range of a double
  };
  for (const auto& c : cases) {
    for (const Table& t : Arrangements(c.t)) {
      long double one = -1, two = -1;
      ASSERT_EQ(FisherExact2x2(t.a, t.b, t.c, t.d, one, two), kFisherComputed);
      ExpectClose(one, c.one, "one-sided", t);
      ExpectClose(two, c.two, "two-sided", t);
    }
  }
}

TEST(FisherExact2x2, EqualMarginsGiveTwiceTheOneSidedProbability) {
  // Equal row totals (first two) or equal column totals (last two).
  static const Table tables[] = {{3, 1, 1, 3}, {2, 8, 6, 4}, {3, 5, 7, 5}, {1, 7, 8, 2}};
  for (const Table& t : tables) {
    long double one = 0, two = 0;
    ASSERT_EQ(FisherExact2x2(t.a, t.b, t.c, t.d, one, two), kFisherComputed);
    EXPECT_EQ(two, 2 * one) << t.a << " " << t.b << " / " << t.c << " " << t.d;
  }
  // At the centre of a symmetric distribution the two tails overlap; the
  // probability stays 1 (R's fisher.test gives 1 for these too).
  for (const Table& t : {Table{1, 1, 1, 1}, Table{5, 5, 5, 5}}) {
    long double one = 0, two = 0;
    ASSERT_EQ(FisherExact2x2(t.a, t.b, t.c, t.d, one, two), kFisherComputed);
    EXPECT_EQ(two, 1.0L);
    EXPECT_LT(one, 1.0L);
  }
}

// Two empty cells on a diagonal are among the most informative tables there
// are; only an empty row or column leaves nothing to test.
// References: R 4.2.2 fisher.test(matrix(c(a, b, c, d), 2, byrow = TRUE)),
// the one-sided value its "less" or "greater" in the observed direction.
TEST(FisherExact2x2, TwoEmptyCellsOnADiagonalAreTested) {
  struct Case {
    std::int32_t a, b, c, d;
    long double one, two;
  };
  static const Case cases[] = {{10, 0, 0, 10, 5.41254411223451e-06L, 1.0825088224469e-05L},
                               {0, 3, 4, 0, 0.0285714285714285L, 0.0285714285714286L},
                               {3, 0, 0, 4, 0.0285714285714285L, 0.0285714285714286L},
                               {5, 0, 0, 1, 0.166666666666667L, 0.166666666666667L},
                               {0, 7, 3, 0, 0.00833333333333333L, 0.00833333333333333L}};
  for (const Case& c : cases) {
    long double one = 0, two = 0;
    ASSERT_EQ(FisherExact2x2(c.a, c.b, c.c, c.d, one, two), kFisherComputed) << c.a << " " << c.b;
    EXPECT_NEAR(static_cast<double>(one / c.one), 1, 1e-12) << c.a << " " << c.b << " / " << c.c << " " << c.d;
    EXPECT_NEAR(static_cast<double>(two / c.two), 1, 1e-12) << c.a << " " << c.b << " / " << c.c << " " << c.d;
  }
}

TEST(FisherExact2x2, RefusesAnEmptyRowOrColumnAndLeavesTheOutputs) {
  static const Table tables[] = {{0, 0, 3, 4}, {0, 3, 0, 4}, {3, 4, 0, 0}, {3, 0, 4, 0}, {0, 0, 0, 7},
                                 {0, 0, 0, 0}};
  for (const Table& t : tables) {
    long double one = 0.25L, two = 0.75L;
    EXPECT_EQ(FisherExact2x2(t.a, t.b, t.c, t.d, one, two), kFisherRefused)
        << t.a << " " << t.b << " / " << t.c << " " << t.d;
    EXPECT_EQ(one, 0.25L);
    EXPECT_EQ(two, 0.75L);
  }
}

TEST(FisherExact2x2, ProgressRisesFromNoneToAllAndStopsTheTest) {
  std::vector<long double> told;
  const auto record = [&](long double done) {
    told.push_back(done);
    return true;
  };
  long double one = 0, two = 0;
  ASSERT_EQ(FisherExact2x2(400, 6000, 3000, 90000, one, two, record), kFisherComputed);
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_EQ(told.front(), 0);
  EXPECT_LE(told.back(), 1);
  const int steps = static_cast<int>(told.size());
  // Stopped at the first step, in the middle and at the last step.
  for (int stop_at : {1, steps / 2, steps}) {
    int calls = 0;
    const auto stop = [&](long double) { return ++calls < stop_at; };
    long double kept_one = 0.25L, kept_two = 0.75L;
    EXPECT_EQ(FisherExact2x2(400, 6000, 3000, 90000, kept_one, kept_two, stop), kFisherCancelled) << stop_at;
    EXPECT_EQ(calls, stop_at);
    EXPECT_EQ(kept_one, 0.25L);
    EXPECT_EQ(kept_two, 0.75L);
  }
}

namespace {

// Fisher's test summed over every table with the observed margins, the
// independent way: each table's probability relative to the most probable
// one by the ratio of successive terms, all of them normalised by their
// total. Slow (a million terms for six-digit margins), but with no shortcut
// of its own.
struct ExhaustiveFisher {
  // One-sided toward smaller and toward larger top-left cells; two-sided.
  long double lower = 0, upper = 0, two = 0;

  explicit ExhaustiveFisher(const Table& t) {
    const std::int64_t r1 = t.a + t.b, c1 = t.a + t.c, n = std::int64_t{t.a} + t.b + t.c + t.d;
    const std::int64_t lo = std::max<std::int64_t>(0, r1 + c1 - n), hi = std::min(r1, c1);
    // P(x + 1) / P(x) for the table whose top-left cell is x.
    auto up = [&](std::int64_t x) {
      return static_cast<long double>(c1 - x) * static_cast<long double>(r1 - x) /
             (static_cast<long double>(x + 1) * static_cast<long double>(n - r1 - c1 + x + 1));
    };
    std::int64_t mode = lo;
    while (mode < hi && up(mode) >= 1) ++mode;
    std::vector<long double> term(static_cast<std::size_t>(hi - lo + 1));
    auto at = [&](std::int64_t x) -> long double& { return term[static_cast<std::size_t>(x - lo)]; };
    at(mode) = 1;
    for (std::int64_t x = mode; x < hi; ++x) at(x + 1) = at(x) * up(x);
    for (std::int64_t x = mode; x > lo; --x) at(x - 1) = at(x) / up(x - 1);
    long double total = 0, small = 0;
    const long double observed = at(t.a);
    for (std::int64_t x = lo; x <= hi; ++x) {
      total += at(x);
      if (x <= t.a) lower += at(x);
      if (x >= t.a) upper += at(x);
      if (at(x) <= observed * (1 + 1e-7L)) small += at(x);
    }
    lower = std::min(lower / total, 1.0L);
    upper = std::min(upper / total, 1.0L);
    const bool symmetric = r1 == n - r1 || c1 == n - c1;
    // The one-sided tail runs away from independence: toward smaller cells
    // when ad < bc, larger when ad > bc (either when they are equal).
    const long double ad = static_cast<long double>(t.a) * t.d, bc = static_cast<long double>(t.b) * t.c;
    two = symmetric ? std::min(2 * (ad <= bc ? lower : upper), 1.0L) : std::min(small / total, 1.0L);
  }
};

// A small deterministic generator: the same tables on every platform.
class Tables {
 public:
  std::int64_t Below(std::int64_t n) { return static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(n)); }

  // A table of up to six-digit counts whose top-left cell lies about z
  // standard deviations from the centre of its distribution.
  Table AtDeviation(long double z) {
    for (;;) {
      const std::int64_t r1 = 1 + Below(999999), r2 = 1 + Below(999999), n = r1 + r2;
      const std::int64_t c1 = 1 + Below(n - 1);
      const long double mean = static_cast<long double>(r1) * c1 / n;
      const long double sd = std::sqrt(mean * (n - c1) / n * r2 / n);
      const std::int64_t lo = std::max<std::int64_t>(0, r1 + c1 - n), hi = std::min(r1, c1);
      const std::int64_t x = std::clamp<std::int64_t>(std::llround(mean + z * sd), lo, hi);
      const Table t{static_cast<std::int32_t>(x), static_cast<std::int32_t>(r1 - x),
                    static_cast<std::int32_t>(c1 - x), static_cast<std::int32_t>(r2 - (c1 - x))};
      if (t.c <= 999999 && t.d <= 999999 && (t.a == 0) + (t.b == 0) + (t.c == 0) + (t.d == 0) < 2) return t;
    }
  }

 private:
  std::mt19937_64 engine_{20261224};
};

}  // namespace

TEST(FisherExact2x2, AgreesWithTheSumOverEveryTable) {
  Tables gen;
  std::vector<Table> tables;
  // Near the centre, in the tails, and so far out that the probabilities
  // are beyond the range of a double (but not of a long double).
  for (long double z : {0.0L, 0.4L, -0.7L, 1.5L, -2.0L, 3.0L, -4.5L, 8.0L, -12.0L, 30.0L, -60.0L, 120.0L})
    tables.push_back(gen.AtDeviation(z));
  // Ties: x = a and x = a + 1 are exactly as probable when b*c = (a+1)(d+1),
  // here with a + 1 = uv, d + 1 = wz, b = uw, c = vz (a the smallest cell).
  for (int i = 0; i < 4; ++i) {
    const auto u = static_cast<std::int32_t>(20 + gen.Below(280)), v = static_cast<std::int32_t>(20 + gen.Below(280));
    const auto w = static_cast<std::int32_t>(300 + gen.Below(700)), z = static_cast<std::int32_t>(300 + gen.Below(700));
    tables.push_back({u * v - 1, u * w, v * z, w * z - 1});
  }
  // Small tables, where ties of every kind are common, and medium ones.
  for (int i = 0; i < 40; ++i) {
    const std::int64_t most = i < 30 ? 12 : 5000;
    const Table t{static_cast<std::int32_t>(gen.Below(most)), static_cast<std::int32_t>(gen.Below(most)),
                  static_cast<std::int32_t>(gen.Below(most)), static_cast<std::int32_t>(gen.Below(most))};
    if ((t.a == 0) + (t.b == 0) + (t.c == 0) + (t.d == 0) < 2) tables.push_back(t);
  }
  for (const Table& t : tables) {
    const ExhaustiveFisher expected(t);
    long double one = -1, two = -1;
    ASSERT_EQ(FisherExact2x2(t.a, t.b, t.c, t.d, one, two), kFisherComputed);
    const auto near = [](long double x, long double y) { return std::fabs(x - y) <= 1e-12L * std::fabs(y); };
    const long double ad = static_cast<long double>(t.a) * t.d, bc = static_cast<long double>(t.b) * t.c;
    const bool one_ok = (ad <= bc && near(one, expected.lower)) || (ad >= bc && near(one, expected.upper));
    const bool two_ok = near(two, expected.two) || (ad == bc && near(two, std::min(2 * expected.upper, 1.0L)));
    EXPECT_TRUE(one_ok && two_ok) << t.a << " " << t.b << " / " << t.c << " " << t.d << ": "
                                  << static_cast<double>(one) << " " << static_cast<double>(two)
                                  << ", every table gives " << static_cast<double>(expected.lower) << " or "
                                  << static_cast<double>(expected.upper) << ", " << static_cast<double>(expected.two);
  }
}
