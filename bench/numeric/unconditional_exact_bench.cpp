// Cost of Barnard's and Boschloo's tests up to the largest table they are
// computed for (a total of kUnconditionalMaxTotal = 1000): a report waits
// for both, which should stay within 50 ms in a Release build.

#include <benchmark/benchmark.h>

#include "numeric/unconditional_exact.h"

// n1 = n2 = range(0) / 2, the observed proportions 0.5 and 0.46.
static void BM_Barnard(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0) / 2);
  for (auto _ : state) {
    UnconditionalResult r;
    benchmark::DoNotOptimize(BarnardTest(n / 2, n, n * 46 / 100, n, r));
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel("total " + std::to_string(2 * n));
}
BENCHMARK(BM_Barnard)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

static void BM_Boschloo(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0) / 2);
  for (auto _ : state) {
    UnconditionalResult r;
    benchmark::DoNotOptimize(BoschlooTest(n / 2, n, n * 46 / 100, n, r));
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel("total " + std::to_string(2 * n));
}
BENCHMARK(BM_Boschloo)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// Unequal groups at the largest total: 15 cases among 1000.
static void BM_BothUnequal(benchmark::State& state) {
  for (auto _ : state) {
    UnconditionalResult r;
    benchmark::DoNotOptimize(BarnardTest(5, 15, 0, 985, r));
    benchmark::DoNotOptimize(BoschlooTest(5, 15, 0, 985, r));
  }
}
BENCHMARK(BM_BothUnequal)->Unit(benchmark::kMillisecond);
