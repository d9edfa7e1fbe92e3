/*
 * Checks the bracketing root finder on functions with known roots, on a zero at the left end, on a
 * missing sign change and on too few steps. The caller evaluates the function at both ends and
 * passes those values in, and the status code tells how to read the returned point.
 */
#include "numeric/root_finder.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(FindRoot, ConvergesOnKnownRoots) {
  struct Case {
    const char* what;
    long double (*f)(long double);
    long double a, b, root;
  };
  static const Case cases[] = {
      {"cos x = x", [](long double x) { return std::cos(x) - x; }, 0, 1, 0.739085133215160642L},
      {"x^3 = 2", [](long double x) { return x * x * x - 2; }, 0, 5, 1.259921049894873165L},
      {"root at the right end", [](long double x) { return x - 3; }, 0, 3, 3},
      {"decreasing", [](long double x) { return std::exp(-x) - 0.5L; }, 0, 10, 0.693147180559945309L},
      {"flat then steep", [](long double x) { return std::pow(x, 9.0L) - 1e-9L; }, 0, 2, 0.1L},
  };
  for (const auto& c : cases) {
    long double root = -1;
    const int err = FindRoot(c.a, c.b, c.f(c.a), c.f(c.b), 100, 1e-10L, c.f, root);
    EXPECT_EQ(err, kRootFound) << c.what;
    EXPECT_NEAR(static_cast<double>(root), static_cast<double>(c.root),
                1e-10 * static_cast<double>(c.root))
        << c.what;
  }
}

TEST(FindRoot, ZeroAtTheLeftEndAndMissingBracket) {
  int calls = 0;
  const auto f = [&](long double x) {
    ++calls;
    return x - 1;
  };
  long double root = -1;
  EXPECT_EQ(FindRoot(1, 4, 0, 3, 100, 1e-8L, f, root), kRootFound);
  EXPECT_EQ(root, 1);
  // The zero is recognised from the end value passed in, so the function is not called.
  EXPECT_EQ(calls, 0);

  EXPECT_EQ(FindRoot(2, 4, 1, 3, 100, 1e-8L, f, root), kRootNotBracketed);
  // Without a sign change the right end is still written to root, so the status must be checked
  // first.
  EXPECT_EQ(root, 4);
  EXPECT_EQ(calls, 0);
}

TEST(FindRoot, GivesTheLastPointWhenOutOfSteps) {
  const auto f = [](long double x) { return std::atan(x - 1000); };
  long double root = -1;
  // The root is 1000, but atan is almost flat near both ends and two steps cannot reach a
  // tolerance of 1e-12.
  EXPECT_EQ(FindRoot(0, 5000, f(0), f(5000), 2, 1e-12L, f, root), kRootNoConvergence);
  EXPECT_GT(root, 0);
  EXPECT_LT(root, 5000);
}
