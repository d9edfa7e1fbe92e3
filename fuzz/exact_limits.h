#pragma once
// The exact r x c test's bounds for the targets that reach it: a deadline
// and a memory bound well within libFuzzer's time-out (-timeout=10 in
// scripts/fuzz.sh) and its memory limit, on a build some twenty times
// slower than a release one, leaving time for the Monte Carlo p that takes
// over from a stopped network.

#include <chrono>

#include "numeric/contingency_exact.h"

inline constexpr ExactLimits kFuzzExactLimits{.work = 4000000000,
                                              .time = std::chrono::milliseconds(2000),
                                              .bytes = std::size_t{256} << 20};
