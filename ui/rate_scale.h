#pragma once
// The scale K of rates and proportions in a report: 10 to the number of
// digits of 1/m, m the smaller of two proportions, and at least 100 (1/m = 20
// gives 100, 250 gives 1000, 99.6, written "100", gives 1000).

// From the two proportions, both > 0.
long double RateScale(long double first, long double second);
// From events over totals; 100 when either proportion is 0 or has no
// denominator.
long double RateScale(long double events1, long double total1, long double events2, long double total2);
