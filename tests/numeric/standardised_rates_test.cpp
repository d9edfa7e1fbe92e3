#include "numeric/standardised_rates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Relative agreement to 1e-9 (absolute for a reference of 0).
void ExpectClose(long double got, double want, const char* what, int row) {
  const double tolerance = want == 0 ? 1e-15 : 1e-9 * std::fabs(want);
  EXPECT_NEAR(static_cast<double>(got), want, tolerance) << what << ", case " << row;
}

long double Deviate(double conf) {
  // qnorm(1 - (1 - conf) / 2) for the levels of the cases.
  if (conf == 0.90) return 1.6448536269514722L;
  if (conf == 0.99) return 2.5758293035489004L;
  return 1.959963984540054L;
}

}  // namespace

// Reference: tests/numeric/data/make_standardised_rates.R. Exact limits:
// qchisq(alpha/2, 2 O)/2/E and qchisq(1 - alpha/2, 2 O + 2)/2/E; mid-p
// limits: uniroot(tol = 1e-14) on ppois tails; Byar's limits, deviate and
// p: epiR 2.0.57 epi.smr(O, E, method = "byar") (for O = 0, which epi.smr
// refuses, its formulas with O' = 1); exact and mid-p tests: epi.smr's
// "fisher" and "mid.p" rule (twice the tail on the observation's side)
// through ppois. Zero observed, a count far below and far above E, 5000
// observed, E = 0.01 and O = E.
TEST(Smr, MatchesEpiRAndR) {
  struct Case {
    double o, e, conf, exact_lower, exact_upper, mid_lower, mid_upper, byar_lower, byar_upper, exact_p, mid_p, byar_z,
        byar_p;
  };
  static const Case cases[] = {
      {0, 3.2000000000000002, 0.95, 0, 1.1527748294106048, 0, 0.93616633548562211, 0, 1.146253697554297,
       0.081524407956732423, 0.040762203978366211, -1.7541711317017974, 0.079401188197567141},
      {4, 3.2999999999999998, 0.95, 0.3302622344322198, 3.1035117198193025, 0.38513489770057746, 2.9237695969752298,
       0.32610618429143023, 3.1032584057921371, 0.83932360505037806, 0.65707142685185338, 0.20600096723262262,
       0.83679015576759452},
      {12, 5.5, 0.95, 1.1273772924949486, 3.8111972814867188, 1.1821535855870626, 3.7092459192673997,
       1.1260926987416415, 3.8114287370212181, 0.021976282117253564, 0.015439023602876724, 2.283500165527232,
       0.022400923119058724},
      {3, 10.1, 0.99, 0.033451820666112221, 1.0868789599336401, 0.041627942687475043, 1.0256018840924253,
       0.030299268713970099, 1.0902927454769329, 0.019210593830595452, 0.012156542692565026, -2.3369737113732967,
       0.019440551044230581},
      {150, 120.7, 0.95, 1.0518323222969748, 1.4583029502657381, 1.0554848189166885, 1.454001316734751,
       1.0518199959910868, 1.4583111705211249, 0.011053804779251228, 0.0098519468364762063, 2.5403631934474276,
       0.01107374072079903},
      {5000, 4800, 0.95, 1.0129914976447707, 1.0709476976114594, 1.0130935038537354, 1.0708428140625945,
       1.0129914511119638, 1.0709477410454897, 0.0042055909614609494, 0.0041130190132094447, 2.8622865183702877,
       0.0042059649700427748},
      {1, 0.01, 0.90, 5.1293294387550521, 474.38645183905771, 10.015932447826424, 411.30032807196392,
       3.9513960151279268, 472.8024969301872, 0.019900332501663894, 0.0099998341641722114, 2.0203362596571015,
       0.043348520122018064},
      {20, 20, 0.95, 0.61082597927019722, 1.5444188951337297, 0.62798692377178544, 1.5169800565229565,
       0.61057144174379674, 1.544494018459853, 1, 0.9706501489294348, -0.074535599249992729, 0.94058421582974849},
  };
  int row = 0;
  for (const Case& c : cases) {
    ++row;
    SmrResult r;
    ASSERT_EQ(Smr(static_cast<std::int32_t>(c.o), c.e, 1 - static_cast<long double>(c.conf), Deviate(c.conf), r),
              kComputed)
        << row;
    ExpectClose(r.smr, c.o / c.e, "smr", row);
    ASSERT_TRUE(r.exact.limits && r.mid_p.limits && r.byar.limits) << row;
    ExpectClose(r.exact.lower, c.exact_lower, "exact lower", row);
    ExpectClose(r.exact.upper, c.exact_upper, "exact upper", row);
    ExpectClose(r.mid_p.lower, c.mid_lower, "mid-p lower", row);
    ExpectClose(r.mid_p.upper, c.mid_upper, "mid-p upper", row);
    ExpectClose(r.byar.lower, c.byar_lower, "Byar lower", row);
    ExpectClose(r.byar.upper, c.byar_upper, "Byar upper", row);
    ExpectClose(r.two_sided, c.exact_p, "exact p", row);
    ExpectClose(r.mid_p_two_sided, c.mid_p, "mid-p p", row);
    ExpectClose(r.byar_z, c.byar_z, "Byar z", row);
    ExpectClose(r.byar_p, c.byar_p, "Byar p", row);
  }
}

// epi.smr(O, E, method = "mid.p") itself, limited to O <= 5 (it sums its
// tails only to 5 O); its limits come from uniroot at the default
// tolerance, hence agreement to 1e-4 (the R script's uniroot at 1e-14
// gives the same limits to 1e-9, above).
TEST(Smr, MidPAgreesWithEpiSmr) {
  struct Case {
    int o;
    double e, lower, upper, p;
  };
  static const Case cases[] = {{4, 3.3, 0.38513966253948589, 2.9237664509310952, 0.65707142672053731},
                               {2, 6.5, 0.051588228975432235, 1.0166091188253739, 0.0543117408463148}};
  for (const Case& c : cases) {
    SmrResult r;
    ASSERT_EQ(Smr(c.o, c.e, 0.05L, Deviate(0.95), r), kComputed);
    EXPECT_NEAR(static_cast<double>(r.mid_p.lower), c.lower, 1e-4 * c.lower) << c.o;
    EXPECT_NEAR(static_cast<double>(r.mid_p.upper), c.upper, 1e-4 * c.upper) << c.o;
    EXPECT_NEAR(static_cast<double>(r.mid_p_two_sided), c.p, 1e-4 * c.p) << c.o;
  }
}

TEST(Smr, RefusesDataOutOfRange) {
  SmrResult r;
  r.smr = -7;
  EXPECT_EQ(Smr(3, 0, 0.05L, 1.96L, r), kMainNotComputed);
  EXPECT_EQ(Smr(-1, 2, 0.05L, 1.96L, r), kMainNotComputed);
  EXPECT_EQ(Smr(3, 2, 0, 1.96L, r), kMainNotComputed);
  EXPECT_EQ(Smr(3, INFINITY, 0.05L, 1.96L, r), kMainNotComputed);
  EXPECT_EQ(r.smr, -7);
}

// R 4.x qgamma(p, shape): a shape far below 1 (a quantile of 1e-46), a
// large shape and the median.
TEST(GammaQuantile, MatchesR) {
  struct Case {
    double shape, p, quantile;
  };
  static const Case cases[] = {{0.5, 0.025, 0.00049103455858762809},   {3.7, 0.975, 8.3129772611502695},
                               {100000, 0.0005, 98962.718826650089},   {1e-3, 0.9, 9.8216596440667624e-47},
                               {250, 0.5, 249.66674579443691}};
  int row = 0;
  for (const Case& c : cases) {
    ++row;
    const long double p = c.p;
    ExpectClose(GammaQuantile(c.shape, p, 1 - p), c.quantile, "quantile", row);
  }
}

// epiR 2.0.57 epi.directadj(obs, tar, std, units = 1): Fay and Feuer's
// limits. Cases in every stratum, a single stratum of cases, no case at
// all (lower limit 0), large counts at 99%, and a stratum of 10 units of
// time carrying most of the weight.
TEST(DirectStandardRate, MatchesEpiDirectAdj) {
  struct Case {
    std::vector<double> cases, time, standard;
    double conf, rate, lower, upper;
  };
  const Case cases[] = {
      {{10, 20, 30}, {1000, 2000, 1500}, {300, 500, 200}, 0.95, 0.012, 0.0090061434702813116, 0.015772037431396553},
      {{0, 3, 0}, {500, 800, 200}, {1, 2, 1}, 0.95, 0.0018749999999999999, 0.00038667007680975098,
       0.0071017140490815716},
      {{0, 0}, {100, 400}, {5, 5}, 0.95, 0, 0, 0.018444397270569672},
      {{15000, 22000, 41000}, {1200000, 2500000, 3100000}, {2e+05, 5e+05, 3e+05}, 0.99, 0.010867741935483871,
       0.010762434674266068, 0.010973831392982065},
      {{1, 2}, {10, 2000}, {800, 200}, 0.95, 0.080200000000000021, 0.0020626550791987509, 0.4458684766835978},
  };
  int row = 0;
  for (const Case& c : cases) {
    ++row;
    std::vector<StandardStratum> strata;
    for (std::size_t i = 0; i < c.cases.size(); ++i) strata.push_back({c.cases[i], c.time[i], c.standard[i]});
    DirectRate r;
    ASSERT_EQ(DirectStandardRate(strata, 1 - static_cast<long double>(c.conf), r), kComputed) << row;
    ExpectClose(r.gamma.value, c.rate, "rate", row);
    ExpectClose(r.gamma.lower, c.lower, "lower", row);
    ExpectClose(r.gamma.upper, c.upper, "upper", row);
  }
}

TEST(DirectStandardRate, RefusesWhatHasNoRate) {
  struct Case {
    std::vector<StandardStratum> strata;
    const char* why;
  };
  const Case cases[] = {
      {{{1, 100, 0}, {2, 100, 0}}, "no standard weight"},
      {{{1, 0, 5}, {2, 100, 5}}, "a weighted stratum without time"},
      {{{-1, 100, 5}}, "negative cases"},
      {{}, "no stratum"},
  };
  for (const Case& c : cases) {
    DirectRate r;
    r.rate = -3;
    EXPECT_EQ(DirectStandardRate(c.strata, 0.05L, r), kMainNotComputed) << c.why;
    EXPECT_EQ(r.rate, -3) << c.why;
  }
  // A stratum of no weight and no time counts for nothing.
  DirectRate r;
  ASSERT_EQ(DirectStandardRate({{0, 0, 0}, {5, 100, 3}}, 0.05L, r), kComputed);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.rate), 0.05);
}

// The make_standardised_rates.R script's cmp(): the ratio and the
// difference of two directly standardised rates, ln ratio and difference
// taken normal with the variance sum of w^2 x / n^2 of each (Boyle and
// Parkin 1991), at 95% and, with large counts, 99%.
TEST(CompareDirectRates, MatchesR) {
  struct Case {
    std::vector<double> x1, n1, x2, n2, s;
    double conf, ratio, lower, upper, z, p, diff, diff_lower, diff_upper;
  };
  const Case cases[] = {
      {{10, 20, 30}, {1000, 2000, 1500}, {5, 25, 18}, {1100, 2500, 1300}, {300, 500, 200}, 0.95, 1.3139356814701377,
       0.88701357039793205, 1.9463365980589062, 1.3619066183265971, 0.1732273572549437, 0.0028671328671328669,
       -0.0012819167678841227, 0.0070161825021498566},
      {{15000, 22000, 41000}, {1.2e6, 2.5e6, 3.1e6}, {14000, 23000, 40000}, {1.1e6, 2.6e6, 3.0e6}, {2e5, 5e5, 3e5}, 0.99,
       0.99081102758953998, 0.97728620765678853, 1.0045230196657027, -1.7300764581006947, 0.08361661572516757,
       -0.00010078953304759782, -0.00025085327459592108, 4.927420850072545e-05},
  };
  int row = 0;
  for (const Case& c : cases) {
    ++row;
    std::vector<StandardStratum> first, second;
    for (std::size_t i = 0; i < c.s.size(); ++i) {
      first.push_back({c.x1[i], c.n1[i], c.s[i]});
      second.push_back({c.x2[i], c.n2[i], c.s[i]});
    }
    const long double alpha = 1 - static_cast<long double>(c.conf);
    DirectRate r1, r2;
    ASSERT_EQ(DirectStandardRate(first, alpha, r1), kComputed);
    ASSERT_EQ(DirectStandardRate(second, alpha, r2), kComputed);
    RateComparison cmp;
    ASSERT_EQ(CompareDirectRates(r1, r2, Deviate(c.conf), cmp), kComputed);
    ExpectClose(cmp.ratio.value, c.ratio, "ratio", row);
    ExpectClose(cmp.ratio.lower, c.lower, "ratio lower", row);
    ExpectClose(cmp.ratio.upper, c.upper, "ratio upper", row);
    ExpectClose(cmp.z, c.z, "z", row);
    ExpectClose(cmp.p, c.p, "p", row);
    ExpectClose(cmp.difference.value, c.diff, "difference", row);
    ExpectClose(cmp.difference.lower, c.diff_lower, "difference lower", row);
    ExpectClose(cmp.difference.upper, c.diff_upper, "difference upper", row);
  }
}

// A group without a case has a rate of 0: no ratio, but a difference.
TEST(CompareDirectRates, ZeroRateHasNoRatio) {
  DirectRate none, some;
  ASSERT_EQ(DirectStandardRate({{0, 100, 1}, {0, 200, 1}}, 0.05L, none), kComputed);
  ASSERT_EQ(DirectStandardRate({{2, 100, 1}, {1, 200, 1}}, 0.05L, some), kComputed);
  RateComparison cmp;
  EXPECT_EQ(CompareDirectRates(none, some, 1.96L, cmp), 1);
  EXPECT_FALSE(cmp.ratio.computed);
  EXPECT_TRUE(cmp.difference.limits);
  EXPECT_DOUBLE_EQ(static_cast<double>(cmp.difference.value), -0.0125);
}

// Breslow and Day's lower limit cubes 1 - 1/(9x) - z/(3 sqrt x), which is
// negative for one case at 99.99% (z = 3.8906): the limit is 0, not a
// negative count.
TEST(ByarLimits, NeverBelowZero) {
  const Estimate one = ByarLimits(1, 3.8905918864131942L);
  EXPECT_EQ(one.lower, 0);
  EXPECT_GT(one.upper, 1);
  const Estimate none = ByarLimits(0, 1.96L);
  EXPECT_EQ(none.lower, 0);
  // (1 - 1/9 + 1.96/3)^3
  EXPECT_NEAR(static_cast<double>(none.upper), std::pow(1 - 1.0 / 9 + 1.96 / 3, 3), 1e-15);
}
