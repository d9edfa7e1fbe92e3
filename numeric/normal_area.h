#pragma once
// Areas under the normal curve, from the complementary error function,
// which keeps its relative precision far into both tails (no numerical
// integration, so no area is cut short however far from the mean).

// P(Z <= z) and P(Z > z) for the standard normal Z; infinite z gives 0 or 1.
long double NormalLowerTail(long double z);
long double NormalUpperTail(long double z);

// The three areas of the normal distribution with mean `mean` and standard
// deviation `sigma` (> 0) cut at x1 <= x2: at or below x1, between x1 and
// x2, above x2. They add up to 1; each is in [0, 1], and the middle one is
// formed from the two tails on the same side of the mean, so it keeps its
// precision when x1 and x2 both lie far out.
struct NormalAreas {
  long double below = 0;
  long double middle = 0;
  long double above = 0;
};
NormalAreas NormalAreasOf(long double sigma, long double mean, long double x1, long double x2);
