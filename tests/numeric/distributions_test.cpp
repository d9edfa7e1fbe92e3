#include "numeric/distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One line of a reference file: the arguments, then the probability.
struct ReferenceRow {
  std::vector<long double> args;
  long double p;
  int line;
};

std::vector<ReferenceRow> ReadReference(const std::string& name, std::size_t arg_count) {
  const char* root = std::getenv("KESTRAVO_SOURCE_DIR");
  const std::string path = std::string(root ? root : ".") + "/tests/numeric/data/" + name;
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::vector<ReferenceRow> rows;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    ReferenceRow row{std::vector<long double>(arg_count), 0, line};
    for (auto& a : row.args) fields >> a;
    fields >> row.p;
    EXPECT_FALSE(fields.fail()) << path << ":" << line;
    rows.push_back(row);
  }
  return rows;
}

// Absolute error at most 1e-12 everywhere; relative error at most 1e-9
// wherever the probability is above 1e-6.
void ExpectMatchesReference(const std::string& name, std::size_t arg_count,
                            const std::function<long double(const std::vector<long double>&)>& f) {
  const auto rows = ReadReference(name, arg_count);
  ASSERT_GT(rows.size(), 1000u) << name;
  for (const auto& row : rows) {
    const long double p = f(row.args);
    std::ostringstream where;
    where << name << ":" << row.line;
    EXPECT_NEAR(static_cast<double>(p), static_cast<double>(row.p), 1e-12) << where.str();
    if (row.p > 1e-6L) {
      EXPECT_LE(std::fabs(p / row.p - 1), 1e-9L) << where.str() << " got " << static_cast<double>(p)
                                                   << " want " << static_cast<double>(row.p);
    }
  }
}

}  // namespace

TEST(Distributions, ChiSquareMatchesReferenceTable) {
  ExpectMatchesReference("chi_square.txt", 2, [](const std::vector<long double>& a) {
    long double p = -1;
    EXPECT_EQ(ChiSquareProb(a[0], static_cast<long>(a[1]), p), kComputed);
    return p;
  });
}

TEST(Distributions, StudentTMatchesReferenceTable) {
  ExpectMatchesReference("student_t.txt", 2, [](const std::vector<long double>& a) {
    return StudentTProb(a[0], static_cast<long>(a[1]));
  });
}

TEST(Distributions, FMatchesReferenceTable) {
  ExpectMatchesReference("f.txt", 3, [](const std::vector<long double>& a) {
    return FProb(a[0], static_cast<long>(a[1]), static_cast<long>(a[2]));
  });
}

// Critical values from printed tables (Fisher and Yates; Abramowitz and
// Stegun tables 26.7 and 26.8), and far tails from R's pchisq.
TEST(Distributions, ChiSquareAtTabulatedCriticalValues) {
  struct Case {
    long double x;
    long df;
    long double p, tolerance;
  };
  static const Case cases[] = {
      {3.841L, 1, 0.05001L, 1e-5L},
      {18.307L, 10, 0.05000L, 1e-5L},
      // Tails that a shortcut for large x would lose (R: pchisq(x, df,
      // lower.tail = FALSE)).
      {31, 1, 2.580284304e-8L, 1e-17L},
      {31, 2, 1.855391363e-7L, 1e-16L},
      {31, 3, 8.500480662e-7L, 1e-15L},
      {100.5L, 3, 1.213344127e-21L, 1e-30L},
      {150, 200, 0.9966475585L, 1e-10L},
  };
  for (const auto& c : cases) {
    long double p = -1;
    EXPECT_EQ(ChiSquareProb(c.x, c.df, p), kComputed);
    EXPECT_NEAR(static_cast<double>(p), static_cast<double>(c.p), static_cast<double>(c.tolerance))
        << "x " << static_cast<double>(c.x) << " df " << c.df;
  }
}

TEST(Distributions, ChiSquareEdges) {
  // No degrees of freedom: status 200, p untouched except that a negative
  // value is raised to 0.
  long double p = 0.25L;
  EXPECT_EQ(ChiSquareProb(3, 0, p), kMainNotComputed);
  EXPECT_EQ(p, 0.25L);
  p = -3;
  EXPECT_EQ(ChiSquareProb(3, 0, p), kMainNotComputed);
  EXPECT_EQ(p, 0);

  for (long df : {1L, 2L, 7L, 255L}) {
    for (long double x : {0.0L, -1.0L, -1e30L}) {
      p = -1;
      EXPECT_EQ(ChiSquareProb(x, df, p), kComputed);
      EXPECT_EQ(p, 1) << "x " << static_cast<double>(x) << " df " << df;
    }
    // Above 100 the tail is still computed for every df, never a constant.
    p = -1;
    ChiSquareProb(100.5L, df, p);
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 1);
    // Far beyond the range of extended precision the tail is 0, not NaN.
    ChiSquareProb(1e7L, df, p);
    EXPECT_EQ(p, 0) << df;
    ChiSquareProb(INFINITY, df, p);
    EXPECT_EQ(p, 0) << df;
  }
  ChiSquareProb(100.5L, 255, p);
  EXPECT_GT(p, 0.9999L);
}

TEST(Distributions, StudentTAtTabulatedCriticalValues) {
  struct Case {
    long double t;
    long df;
    long double p, tolerance;
  };
  static const Case cases[] = {
      {2.228L, 10, 0.0500L, 1e-4L}, {12.706L, 1, 0.0500L, 1e-4L}, {4.303L, 2, 0.0500L, 1e-4L},
      {2, 3, 0.1393L, 1e-4L},       {-2, 3, 0.1393L, 1e-4L},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(static_cast<double>(StudentTProb(c.t, c.df)), static_cast<double>(c.p),
                static_cast<double>(c.tolerance))
        << "t " << static_cast<double>(c.t) << " df " << c.df;
  }
  for (long df : {1L, 2L, 3L, 10L, 1000000L}) {
    EXPECT_EQ(StudentTProb(0, df), 1) << df;
    EXPECT_EQ(StudentTProb(-2.5L, df), StudentTProb(2.5L, df)) << df;
    EXPECT_EQ(StudentTProb(INFINITY, df), 0) << df;
  }
}

TEST(Distributions, StudentTKeepsItsDigitsInTheTailsAtManyDegreesOfFreedom) {
  // R 4.2 2 * pt(t, df, lower.tail = FALSE), printed with %.17g; few and
  // many degrees of freedom, where 1 - area would lose the far tails.
  struct Case {
    long double t;
    long df;
    long double p;
  };
  static const Case cases[] = {
      {30, 200, 5.7241612088278407e-76L},       {9.26424L, 531, 4.8633563979129701e-19L},
      {12, 1000, 4.3240573867745026e-31L},      {1.82641L, 65110069, 0.067788531268024421L},
      {0.5L, 121, 0.61798316682657495L},      {1000, 1, 0.00063661956016111774L},
      {30, 5, 7.7186486204960467e-07L},       {100, 2, 9.9985002499562581e-05L},
      {12, 40, 7.8241713042559961e-15L},      {10, 100, 9.9016889845940936e-17L},
  };
  for (const auto& c : cases) {
    EXPECT_LE(std::fabs(StudentTProb(c.t, c.df) / c.p - 1), 1e-14L)
        << "t " << static_cast<double>(c.t) << " df " << c.df << ": " << static_cast<double>(StudentTProb(c.t, c.df));
  }
}

TEST(Distributions, FAtTabulatedCriticalValues) {
  struct Case {
    long double f;
    long df1, df2;
    long double p;
  };
  static const Case cases[] = {
      {4.10L, 2, 10, 0.05008L},  // one even
      {2.5L, 4, 6, 0.15161L},    // both even, expansion on the smaller
      {2.5L, 6, 4, 0.19717L},
      {2.5L, 3, 4, 0.19853L},  // odd numerator, expansion on the denominator
      {3, 3, 3, 0.19550L},     // both odd
      {5, 1, 1, 0.26772L},
      {7, 3, 1, 0.26938L},  // both odd, denominator 1
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(static_cast<double>(FProb(c.f, c.df1, c.df2)), static_cast<double>(c.p), 1e-5)
        << "f " << static_cast<double>(c.f) << " df " << c.df1 << "," << c.df2;
  }
  // F = 0 whatever the parities and whichever side the expansion is on;
  // enormous and tiny F do not turn into NaN.
  for (long df1 : {1L, 2L, 3L, 999L, 1000L}) {
    for (long df2 : {1L, 2L, 3L, 999L, 1000L}) {
      EXPECT_EQ(FProb(0, df1, df2), 1) << df1 << "," << df2;
      EXPECT_NEAR(static_cast<double>(FProb(1e-300L, df1, df2)), 1, 1e-12) << df1 << "," << df2;
      EXPECT_NEAR(static_cast<double>(FProb(1e300L, df1, df2)), 0, 1e-12) << df1 << "," << df2;
      EXPECT_EQ(FProb(INFINITY, df1, df2), 0) << df1 << "," << df2;
    }
  }
}

TEST(Distributions, NormalDensityAndPower) {
  // 1/sqrt(2 pi) and its values one and two deviations out
  // (Abramowitz and Stegun table 26.1).
  EXPECT_NEAR(static_cast<double>(NormalDensity(1, 0, 0)), 0.3989422804014327, 1e-15);
  EXPECT_NEAR(static_cast<double>(NormalDensity(1, 0, 1)), 0.2419707245191434, 1e-15);
  // sigma 2, mean 3, x 7: two deviations out, halved: 0.05399096651318806 / 2.
  EXPECT_NEAR(static_cast<double>(NormalDensity(2, 3, 7)), 0.02699548325659403, 1e-15);
  EXPECT_NEAR(static_cast<double>(Power(2, 10)), 1024, 1e-12);
  EXPECT_NEAR(static_cast<double>(Power(9, 0.5L)), 3, 1e-15);
  EXPECT_NEAR(static_cast<double>(Power(10, -3)), 0.001, 1e-18);
}
