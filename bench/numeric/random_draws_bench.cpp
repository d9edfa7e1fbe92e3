// Cost of a random sample without repetition: 9999 values from 1 to
// 999 999 999, drawn by Floyd's algorithm and sorted (the random-sample
// analysis at its largest), and the same count with repetition.

#include <benchmark/benchmark.h>

#include "numeric/random_draws.h"

static void BM_RandomSample(benchmark::State& state) {
  const bool repeat = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(RandomSample(9999, 1, 999999999, repeat, 5).data());
}
BENCHMARK(BM_RandomSample)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
