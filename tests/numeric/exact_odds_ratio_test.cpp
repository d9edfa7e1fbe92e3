#include "numeric/exact_odds_ratio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A fraction, not a percentage; ExactLimit accepts 0 but refuses 1.
constexpr long double kConf = 0.95L;

// The plain limits are the exact ones and those marked mid are the mid-p ones. An upper limit or
// estimate without bound is held as 1e99.
struct Results {
  long double estimate = 0, lower = 0, upper = 0, mid_lower = 0, mid_upper = 0;
};

// The sequence the odds-ratio analyses run: the estimate, then the upper
// exact and mid-p limits, then the lower ones started from the mirror image
// of the upper limit about the estimate.
Results RunLikeTheAnalyses(const std::vector<TExactStratum>& strata, long double conf = kConf) {
  ExactOddsRatio exact;
  // EXPECT is used because ASSERT can only return from a void function, so a failure here does not
  // stop the calls below.
  EXPECT_EQ(exact.ExactCheck(strata), kExactChecked);
  exact.ExactBuild(strata);
  Results r;
  EXPECT_EQ(exact.ExactCMLE(1, r.estimate), 0);
  // The first flag asks for the lower limit, the second for the exact limit and not the mid-p one,
  // and the third argument is the starting point. Each upper limit starts from the result before
  // it, which should lie close by.
  EXPECT_EQ(exact.ExactLimit(false, true, r.estimate, conf, r.upper), 0);
  EXPECT_EQ(exact.ExactLimit(false, false, r.upper, conf, r.mid_upper), 0);
  // Limits lie at roughly equal distances from the estimate on a log scale, so the estimate
  // squared over the upper limit is a fair start for the lower one. In the worked example 3.921 *
  // 3.921 / 16.71 is about 0.92, against a lower limit of 1.052. An upper limit of 1e99 has no
  // useful mirror image and 0 would divide by zero, so both start from 1.
  const auto mirror = [&](long double limit) {
    return limit == 1e99L || limit == 0 ? 1 : r.estimate * r.estimate / limit;
  };
  EXPECT_EQ(exact.ExactLimit(true, true, mirror(r.upper), conf, r.lower), 0);
  EXPECT_EQ(exact.ExactLimit(true, false, mirror(r.mid_upper), conf, r.mid_lower), 0);
  return r;
}

// Agreement to four significant digits; R's Inf is our 1e99.
void ExpectFourDigits(long double ours, long double reference, const std::string& what) {
  // A ratio needs a finite reference other than 0, so infinity and 0 are compared exactly.
  // Otherwise a relative difference of 5e-5 is allowed, about 0.0008 on a limit of 16.71.
  if (std::isinf(reference)) {
    EXPECT_EQ(ours, 1e99L) << what;
  } else if (reference == 0) {
    EXPECT_EQ(ours, 0) << what;
  } else {
    EXPECT_LE(std::fabs(ours / reference - 1), 5e-5L)
        << what << ": " << static_cast<double>(ours) << " against " << static_cast<double>(reference);
  }
}

// Semicolons separate the strata and white space the four cells, so "10 20 5 40;4 6 2 9" gives two
// strata. Empty text gives none.
std::vector<TExactStratum> ParseStrata(const std::string& text) {
  std::vector<TExactStratum> strata;
  std::istringstream in(text);
  std::string one;
  while (std::getline(in, one, ';')) {
    std::istringstream cells(one);
    std::int32_t a, b, c, d;
    cells >> a >> b >> c >> d;
    strata.push_back(ExactStratumFromCells(a, b, c, d));
  }
  return strata;
}

}  // namespace

TEST(ExactOddsRatio, WorkedExample) {
  // The plain cross-product ratio is 10 * 40 / (20 * 5) = 4; the conditional estimate is a little
  // nearer 1. The mid-p limits lie inside the exact ones.
  const Results r = RunLikeTheAnalyses({ExactStratumFromCells(10, 20, 5, 40)});
  EXPECT_NEAR(static_cast<double>(r.estimate), 3.921, 0.0005);
  EXPECT_NEAR(static_cast<double>(r.lower), 1.052, 0.0005);
  EXPECT_NEAR(static_cast<double>(r.upper), 16.71, 0.005);
  EXPECT_NEAR(static_cast<double>(r.mid_lower), 1.187, 0.0005);
  EXPECT_NEAR(static_cast<double>(r.mid_upper), 14.27, 0.005);
}

// Single and stratified tables against R's fisher.test and
// mantelhaen.test(exact = TRUE), refined by data/make_exact_odds_ratio.R.
TEST(ExactOddsRatio, MatchesRReferenceTables) {
  // Without the variable the path is relative, so the test must then run from the root of the
  // source tree.
  const char* root = std::getenv("KESTRAVO_SOURCE_DIR");
  const std::string path = std::string(root ? root : ".") + "/tests/numeric/data/exact_odds_ratio.txt";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::string line;
  int cases = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, conf, strata, values;
    // A line holds a name, the confidence, the strata and five numbers, parted by bars. The
    // numbers must come in the order estimate, exact lower, exact upper, mid-p lower, mid-p upper.
    std::getline(fields, name, '|');
    std::getline(fields, conf, '|');
    std::getline(fields, strata, '|');
    std::getline(fields, values);
    std::istringstream numbers(values);
    long double want[5];
    for (auto& v : want) {
      std::string word;
      numbers >> word;
      v = word == "Inf" ? INFINITY : std::strtold(word.c_str(), nullptr);
    }
    name += " at " + conf;
    const Results r = RunLikeTheAnalyses(ParseStrata(strata), std::strtold(conf.c_str(), nullptr));
    ExpectFourDigits(r.estimate, want[0], name + " estimate");
    ExpectFourDigits(r.lower, want[1], name + " exact lower");
    ExpectFourDigits(r.upper, want[2], name + " exact upper");
    ExpectFourDigits(r.mid_lower, want[3], name + " mid-p lower");
    ExpectFourDigits(r.mid_upper, want[4], name + " mid-p upper");
    ++cases;
  }
  // A file that opens but holds few or no cases would otherwise pass without testing much.
  EXPECT_GE(cases, 30);
}

// Five and ten strata of about a thousand per cell: T ranges over 10 000
// and 20 000 values, and the sums of the distribution fall below the
// smallest extended value away from psi = 1. Reference: the distribution
// convolved independently in double precision, every root to 1e-15
// (data/make_large_strata.py; R's mantelhaen.test(exact = TRUE) gives
// 1.019867, 0.964575 to 1.078299 for the five, its roots solved to 1e-4).
TEST(ExactOddsRatio, LargeStrataAgainstAnIndependentConvolution) {
  struct Case {
    std::vector<std::int32_t> cells;
    long double estimate, lower, upper, mid_lower, mid_upper;
  };
  const std::vector<std::int32_t> five = {1000, 980,  1010, 1020, 1050, 990,  1000, 970,  990,  1010,
                                          1030, 1000, 1010, 1000, 980,  1020, 1020, 990,  1000, 1010};
  std::vector<std::int32_t> ten = five;
  ten.insert(ten.end(), {1005, 995, 1003, 1001, 980, 1020, 1010, 990, 1000, 1000, 1000, 1000, 1040, 960, 990, 1010,
                         970, 1030, 1000, 1000});
  const Case cases[] = {
      {five, 1.01985613133144L, 0.964582147590153L, 1.07829951643889L, 0.964961194588962L, 1.07787589282938L},
      {ten, 1.00869009621457L, 0.969763630259208L, 1.04917950176944L, 0.969955285248176L, 1.04897218421942L},
  };
  for (const Case& c : cases) {
    std::vector<TExactStratum> strata;
    for (std::size_t i = 0; i < c.cells.size(); i += 4)
      strata.push_back(ExactStratumFromCells(c.cells[i], c.cells[i + 1], c.cells[i + 2], c.cells[i + 3]));
    ExactOddsRatio exact;
    exact.ExactSetup(100, 1e-13L, 1e99L, 20, ExactOddsRatio::kDefaultMaxCount);
    ASSERT_EQ(exact.ExactCheck(strata), kExactChecked);
    exact.ExactBuild(strata);
    long double estimate = 0, lower = 0, upper = 0, mid_lower = 0, mid_upper = 0;
    ASSERT_EQ(exact.ExactCMLE(1, estimate), 0);
    ASSERT_EQ(exact.ExactLimit(false, true, estimate, kConf, upper), 0);
    ASSERT_EQ(exact.ExactLimit(false, false, estimate, kConf, mid_upper), 0);
    ASSERT_EQ(exact.ExactLimit(true, true, estimate, kConf, lower), 0);
    ASSERT_EQ(exact.ExactLimit(true, false, estimate, kConf, mid_lower), 0);
    const std::string name = std::to_string(strata.size()) + " strata";
    for (const auto& [got, want, what] : {std::tuple{estimate, c.estimate, "estimate"}, {lower, c.lower, "lower"},
                                          {upper, c.upper, "upper"}, {mid_lower, c.mid_lower, "mid-p lower"},
                                          {mid_upper, c.mid_upper, "mid-p upper"}})
      EXPECT_LE(std::fabs(got / want - 1), 1e-9L) << name << " " << what << ": " << static_cast<double>(got);
  }
}

TEST(ExactOddsRatio, CheckErrors) {
  struct Case {
    const char* what;
    std::vector<TExactStratum> strata;
    int err;
  };
  const TExactStratum small = ExactStratumFromCells(2, 3, 4, 5);
  TExactStratum uninformative = ExactStratumFromCells(0, 5, 0, 5);
  uninformative.Active = true;  // as a caller might leave it
  TExactStratum negative = small;
  negative.A = 6;  // more than its row total: B < 0
  // Found by fuzzing: a column total below 0 left no value to A (hi < lo),
  // and a weight below 0 turned the range round; its size, negative,
  // failed the vector's reserve.
  TExactStratum no_range;
  no_range.A = 32;
  no_range.AB = 20;
  no_range.AC = -1;
  no_range.BD = 12;
  no_range.Weight = 2;
  no_range.Active = true;
  TExactStratum weighed_below_zero = ExactStratumFromCells(3, 9, 4, 1);
  weighed_below_zero.Weight = -1;
  // A range of 999 999 values (TMax - TMin = 999 999) is the most that fits;
  // one more value does not. Two strata of 60 001 values cost 3.6e9
  // multiply-adds, three 1.08e10, past the bound.
  const TExactStratum widest = ExactStratumFromCells(499999, 500000, 500000, 500000);
  const TExactStratum wider = ExactStratumFromCells(500000, 500000, 500000, 500000);
  const TExactStratum long_range = ExactStratumFromCells(30000, 30000, 30000, 30000);
  const Case cases[] = {
      {"21 strata", std::vector<TExactStratum>(21, small), kExactTooManyStrata},
      {"20 strata", std::vector<TExactStratum>(20, small), kExactChecked},
      {"cell past a billion", {ExactStratumFromCells(1000000001, 2, 3, 4)}, kExactBadCell},
      {"cell of a billion", {ExactStratumFromCells(1000000000, 2, 3, 4)}, kExactChecked},
      {"totals past 32 bits", {ExactStratumFromCells(5, 2147483647, 1, 0)}, kExactBadCell},
      {"negative cell", {small, negative}, kExactBadCell},
      {"margins with no table", {no_range}, kExactBadCell},
      {"weight below 0", {weighed_below_zero}, kExactBadCell},
      {"no information", {uninformative, uninformative}, kExactNoInformation},
      {"only inactive strata", {ExactStratumFromCells(0, 0, 3, 4)}, kExactNoInformation},
      {"a million values", {widest}, kExactChecked},
      {"a million and one values", {wider}, kExactRangeTooWide},
      {"two long ranges", {long_range, long_range}, kExactChecked},
      {"three long ranges", {long_range, long_range, long_range}, kExactRangeTooWide},
  };
  for (const auto& c : cases) {
    ExactOddsRatio exact;
    EXPECT_EQ(exact.ExactCheck(c.strata), c.err) << c.what;
  }

  // More than 50 strata are refused whatever the limit asked for.
  ExactOddsRatio exact;
  exact.ExactSetup(100, 1e-5L, 1e99L, 60, 3000);
  EXPECT_EQ(exact.ExactCheck(std::vector<TExactStratum>(50, small)), kExactChecked);
  EXPECT_EQ(exact.ExactCheck(std::vector<TExactStratum>(51, small)), kExactTooManyStrata);
}

TEST(ExactOddsRatio, BoundariesAnswerWithoutSolving) {
  struct Case {
    const char* what;
    TExactStratum stratum;
    int boundary;
    long double estimate, lower_fixed, upper_fixed;  // -1: solved
  };
  // When A is the least its margins allow, the estimate and the lower limits are 0 and only the
  // upper limits need solving; at the greatest, the estimate and upper limits are 1e99. A need not
  // be 0 for this: with cells 6, 4, 9, 0 the row of 10 and column of 15 out of 19 force A to be at
  // least 10 + 15 - 19 = 6.
  const Case cases[] = {
      {"A = 0", ExactStratumFromCells(0, 10, 5, 15), kBoundaryAtMinimum, 0, 0, -1},
      {"D = 0", ExactStratumFromCells(6, 4, 9, 0), kBoundaryAtMinimum, 0, 0, -1},
      {"B = 0", ExactStratumFromCells(8, 0, 4, 12), kBoundaryAtMaximum, 1e99L, -1, 1e99L},
      {"C = 0", ExactStratumFromCells(2, 30, 0, 20), kBoundaryAtMaximum, 1e99L, -1, 1e99L},
  };
  for (const auto& c : cases) {
    const std::vector<TExactStratum> strata{c.stratum};
    ExactOddsRatio exact;
    ASSERT_EQ(exact.ExactCheck(strata), kExactChecked) << c.what;
    EXPECT_EQ(exact.Boundary(), c.boundary) << c.what;
    exact.ExactBuild(strata);
    // No result can be -7, so an output that was never written shows up.
    long double estimate = -7;
    EXPECT_EQ(exact.ExactCMLE(1, estimate), 0) << c.what;
    EXPECT_EQ(estimate, c.estimate) << c.what;
    for (bool is_exact : {true, false}) {
      long double lower = -7, upper = -7;
      EXPECT_EQ(exact.ExactLimit(true, is_exact, 1, kConf, lower), 0) << c.what;
      EXPECT_EQ(exact.ExactLimit(false, is_exact, 1, kConf, upper), 0) << c.what;
      // A limit that is solved has no expected value here; it must only lie strictly between 0 and
      // 1e99.
      if (c.lower_fixed >= 0) EXPECT_EQ(lower, c.lower_fixed) << c.what;
      else EXPECT_GT(lower, 0) << c.what;
      if (c.upper_fixed >= 0) EXPECT_EQ(upper, c.upper_fixed) << c.what;
      else EXPECT_LT(upper, 1e99L) << c.what;
      EXPECT_LT(lower, upper) << c.what;
    }
  }
}

// Found by fuzzing: a stratum of a hundred thousand and more a cell
// observed at the end of its range, D = 0, has its observed coefficient
// some 1e-60000 of the largest. Scaled to a largest of 1 it was 0, the
// upper limits read undef. (no sign change), and each of the root finder's
// steps summed all million coefficients, 10 s under the sanitizers. The
// limits solve from the stratum's logarithms; references from
// /usr/bin/python3 (scipy gammaln and brentq on the conditional
// distribution, summed relative to its largest term).
TEST(ExactOddsRatio, StratumObservedFarInTheTailOfItsRange) {
  struct Case {
    std::int32_t n;
    long double upper, mid_upper;
  };
  const Case cases[] = {
      {10, 0.6246724957742202L, 0.470253110165457L},
      {999, 0.0037167161255732733L, 0.0030152170390607452L},
      {99999, 3.689157353609311e-05L, 2.9959268073040273e-05L},
      {999999, 3.688907245563133e-06L, 2.995751727572476e-06L},
  };
  for (const Case& c : cases) {
    const std::vector<TExactStratum> strata{ExactStratumFromCells(c.n, c.n, c.n, 0)};
    ExactOddsRatio exact;
    ASSERT_EQ(exact.ExactCheck(strata), kExactChecked) << c.n;
    exact.ExactBuild(strata);
    long double upper = -1, mid_upper = -1;
    ASSERT_EQ(exact.ExactLimit(false, true, 1, kConf, upper), 0) << c.n;
    ASSERT_EQ(exact.ExactLimit(false, false, 1, kConf, mid_upper), 0) << c.n;
    ExpectFourDigits(upper, c.upper, "upper, n = " + std::to_string(c.n));
    ExpectFourDigits(mid_upper, c.mid_upper, "mid-p upper, n = " + std::to_string(c.n));
  }
}

TEST(ExactOddsRatio, ConfidenceOutsideItsRangeAndCallsOutOfOrder) {
  const std::vector<TExactStratum> strata{ExactStratumFromCells(10, 20, 5, 40)};
  ExactOddsRatio exact;
  long double value = 7;
  EXPECT_EQ(exact.ExactCMLE(1, value), kExactNotBuilt);
  // Without a build the output is overwritten with -1, not left at 7.
  EXPECT_EQ(value, -1);
  EXPECT_EQ(exact.ExactLimit(true, true, 1, kConf, value), kExactNotBuilt);
  exact.ExactBuild(strata);  // without a check first
  // Building alone is not enough: a check must have passed before it.
  EXPECT_EQ(exact.ExactCMLE(1, value), kExactNotBuilt);

  ASSERT_EQ(exact.ExactCheck(strata), kExactChecked);
  exact.ExactBuild(strata);
  // Here the output keeps its old value, unlike the estimate asked for before a build.
  for (long double conf : {1.0L, 1.5L, -0.01L}) {
    value = 7;
    EXPECT_EQ(exact.ExactLimit(true, true, 1, conf, value), kExactBadConfidence);
    EXPECT_EQ(value, 7);
  }
  // At confidence 0 both mid-p limits meet at the conditional median.
  long double lower = 0, upper = 0;
  // Each mid-p tail counts half the probability of the observed value, so the two tails add up to
  // 1. At confidence 0 both are set to one half, which is the same equation with the same root.
  EXPECT_EQ(exact.ExactLimit(true, false, 1, 0, lower), 0);
  EXPECT_EQ(exact.ExactLimit(false, false, 1, 0, upper), 0);
  EXPECT_NEAR(static_cast<double>(lower), static_cast<double>(upper), 1e-4 * static_cast<double>(upper));

  // A failed check leaves nothing to solve on.
  EXPECT_EQ(exact.ExactCheck(std::vector<TExactStratum>(21, strata[0])), kExactTooManyStrata);
  // The build made before the failed check no longer counts.
  EXPECT_EQ(exact.ExactCMLE(1, value), kExactNotBuilt);
}

// The start only places the first trial point: far below or far above the
// root (up to the reported Infinity), the same root to four digits.
TEST(ExactOddsRatio, AnyStartGivesTheSameRoots) {
  const std::vector<TExactStratum> tables[] = {
      {ExactStratumFromCells(10, 20, 5, 40)},
      {ExactStratumFromCells(3000, 1, 1, 3000)},  // estimate about 5.4e6
      {ExactStratumFromCells(1, 3000, 3000, 1)},  // and its inverse
  };
  for (const auto& strata : tables) {
    ExactOddsRatio exact;
    ASSERT_EQ(exact.ExactCheck(strata), kExactChecked);
    exact.ExactBuild(strata);
    long double from_one[5];
    ASSERT_EQ(exact.ExactCMLE(1, from_one[0]), 0);
    // k runs through lower exact, lower mid-p, upper exact and upper mid-p. Slot 0 holds the
    // estimate, so limit k is kept in slot k + 1, and the loop further down must use the same
    // order.
    for (int k = 0; k < 4; ++k) {
      ASSERT_EQ(exact.ExactLimit(k < 2, k % 2 == 0, 1, kConf, from_one[k + 1]), 0) << k;
    }
    for (long double start : {1e-99L, 1e-30L, 1e-3L, 1e3L, 1e30L, 1e99L}) {
      const std::string what = "a = " + std::to_string(strata[0].A) + ", start " +
                               std::to_string(static_cast<double>(start));
      long double value = -1;
      EXPECT_EQ(exact.ExactCMLE(start, value), 0) << what;
      ExpectFourDigits(value, from_one[0], what + " estimate");
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(exact.ExactLimit(k < 2, k % 2 == 0, start, kConf, value), 0) << what << " " << k;
        ExpectFourDigits(value, from_one[k + 1], what + " limit " + std::to_string(k));
      }
    }
  }
}

TEST(ExactOddsRatio, TooFewStepsToBracketOrToConverge) {
  const std::vector<TExactStratum> strata{ExactStratumFromCells(30, 1, 1, 30)};
  ExactOddsRatio exact;
  ASSERT_EQ(exact.ExactCheck(strata), kExactChecked);
  exact.ExactBuild(strata);
  // One bracketing step from far below the root (about 700) stops before
  // the sign changes.
  exact.ExactSetup(1, 1e-5L, 1e99L, 20, 3000);
  long double estimate = 0;
  EXPECT_EQ(exact.ExactCMLE(1e-6L, estimate), kExactNoSignChange);
  // Enough to bracket from 1, too few for the root finder: the last point
  // is kept.
  exact.ExactSetup(6, 1e-12L, 1e99L, 20, 3000);
  EXPECT_EQ(exact.ExactCMLE(1, estimate), kExactNoConvergence);
  EXPECT_GT(estimate, 0);
}

TEST(ExactOddsRatio, WeightCountsAStratumSeveralTimes) {
  const TExactStratum one = ExactStratumFromCells(4, 6, 2, 9);
  TExactStratum twice = one;
  twice.Weight = 2;
  ExactOddsRatio a, b;
  const std::vector<TExactStratum> repeated{one, one}, weighted{twice};
  ASSERT_EQ(a.ExactCheck(repeated), kExactChecked);
  ASSERT_EQ(b.ExactCheck(weighted), kExactChecked);
  EXPECT_EQ(a.TObs(), b.TObs());
  EXPECT_EQ(a.TMax(), b.TMax());
  a.ExactBuild(repeated);
  b.ExactBuild(weighted);
  ASSERT_EQ(a.Dist().size(), b.Dist().size());
  for (std::size_t i = 0; i < a.Dist().size(); ++i) {
    EXPECT_NEAR(static_cast<double>(a.Dist()[i]), static_cast<double>(b.Dist()[i]), 1e-15) << i;
  }

  // Found by fuzzing: a stratum of weight 0 after the one that counts was
  // taken for the only stratum, and the distribution had its size.
  TExactStratum none = ExactStratumFromCells(10, 20, 30, 40);
  none.Weight = 0;
  const std::vector<TExactStratum> alone{one}, with_none{one, none};
  ExactOddsRatio c, d;
  ASSERT_EQ(c.ExactCheck(alone), kExactChecked);
  ASSERT_EQ(d.ExactCheck(with_none), kExactChecked);
  c.ExactBuild(alone);
  d.ExactBuild(with_none);
  EXPECT_EQ(d.Dist(), c.Dist());
}

TEST(ExactOddsRatio, UnderflowedEndsOfLargeStrataStayInPlace) {
  // Strata with all four cells equal have polynomials symmetric about the
  // middle of their range, and so has their product: its largest term, 1,
  // in the middle and its ends, which underflow to 0, mirrored. A product
  // that dropped the zeros and put its terms back one place off breaks
  // the symmetry.
  const std::vector<TExactStratum> strata{ExactStratumFromCells(20000, 20000, 20000, 20000),
                                          ExactStratumFromCells(15000, 15000, 15000, 15000)};
  ExactOddsRatio exact;
  ASSERT_EQ(exact.ExactCheck(strata), kExactChecked);
  exact.ExactBuild(strata);
  const auto& dist = exact.Dist();
  ASSERT_EQ(dist.size(), static_cast<std::size_t>(exact.TMax() - exact.TMin() + 1));
  ASSERT_EQ(dist.size(), 70001u);
  EXPECT_EQ(dist[35000], 1.0L);
  EXPECT_EQ(dist.front(), 0.0L);
  EXPECT_EQ(dist.back(), 0.0L);
  std::size_t zeros = 0;
  for (std::size_t i = 0; i < dist.size(); ++i) {
    const long double mirrored = dist[dist.size() - 1 - i];
    if (dist[i] == 0) {
      ++zeros;
      EXPECT_EQ(mirrored, 0.0L) << i;
    } else {
      EXPECT_NEAR(static_cast<double>(dist[i] / mirrored), 1.0, 1e-12) << i;
    }
  }
  EXPECT_GT(zeros, dist.size() / 2);  // the case the trimming is for
  long double estimate = 0;
  ASSERT_EQ(exact.ExactCMLE(1, estimate), 0);
  EXPECT_NEAR(static_cast<double>(estimate), 1.0, 1e-9);
}
