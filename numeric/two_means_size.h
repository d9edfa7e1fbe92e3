#pragma once
// Sample size and power for comparing two means by the normal
// approximation: group 1 of n subjects with standard deviation s1, group 2
// of r * n with s2, a difference d between the means to detect at two-sided
// deviate za with one-sided power deviate zb (Rosner, Fundamentals of
// Biostatistics, 7th ed. (2011), section 8.10):
//   n = (za + zb)^2 (s1^2 + s2^2 / r) / d^2
//   zb = |d| / sqrt(s1^2 / n + s2^2 / (r n)) - za.
// The t test needs slightly more subjects, about za^2 / 4 per group when r
// is 1 (Guenther, Am. Stat. 35 (1981) 243).

#include "numeric/two_group_size.h"

struct TwoMeans {
  long double difference = 0;  // mean 1 - mean 2, not 0
  long double sd1 = 0, sd2 = 0;  // > 0
  long double ratio = 1;         // size of group 2 : size of group 1, > 0
};

// Whole numbers: n rounded up, group 2 r times that n rounded up.
GroupSizes TwoMeansSizes(const TwoMeans& design, long double za, long double zb);

// The power deviate of n >= 1 subjects in group 1.
long double TwoMeansPowerDeviate(const TwoMeans& design, long double n, long double za);
