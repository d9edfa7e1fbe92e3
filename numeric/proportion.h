#pragma once
// Confidence limits of a proportion: the score (Wilson) interval with
// continuity correction, Fleiss, Statistical Methods for Rates and
// Proportions, 2nd ed. (1981), 1.24 and 1.25, on the effective sample size
// N / DEff of a survey with design effect DEff (1 for simple random sampling).

#include <cstdint>

#include "numeric/status.h"

// Flags of ProportionCI; any of them leaves both limits untouched.
inline constexpr NumericStatus kProportionNoSize = 1;       // N <= 0
inline constexpr NumericStatus kProportionNoDesign = 2;     // DEff <= 0
inline constexpr NumericStatus kProportionAboveSize = 4;    // X > N

// Limits for X events out of N. Lower is exactly 0 when X / DEff <= 0.5
// (so when X = 0) and Upper exactly 1 when (N - X) / DEff <= 0.5 (so when
// X = N); 0 <= Lower <= X/N <= Upper <= 1 even for effective sizes below
// one, where the score formula has no real solution.
NumericStatus ProportionCI(std::int32_t x, std::int32_t n, long double deff, long double z,
                           long double& lower, long double& upper);
