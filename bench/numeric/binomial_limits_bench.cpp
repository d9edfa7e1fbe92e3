// Cost of the exact and mid-p limits of a proportion of 5 %, from n = 100
// to 999 999: each step of the root search reads one tail of the
// incomplete beta function.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "numeric/binomial_limits.h"

static void BM_BinomialLimits(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  const std::int32_t x = n / 20;
  const bool mid_p = state.range(1) != 0;
  for (auto _ : state) {
    long double lower = 0, upper = 0;
    benchmark::DoNotOptimize(BinomialLimit(true, mid_p, x, n, 0.05L, [] { return true; }, lower));
    benchmark::DoNotOptimize(BinomialLimit(false, mid_p, x, n, 0.05L, [] { return true; }, upper));
  }
}
BENCHMARK(BM_BinomialLimits)->ArgsProduct({{100, 1000, 10000, 100000, 999999}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
