#pragma once
// The scale K of the cohort reports' rates and differences: 10 to the number
// of digits of 1/m, m the smaller of the two rates, and at least 100
// (1/m = 20 gives 100, 250 gives 1000, 99.6, written "100", gives 1000).
// Both rates are > 0.

long double RateScale(long double exposed, long double unexposed);
