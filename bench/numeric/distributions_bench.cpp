// Cost of one call of each tail probability, at small and at the largest
// degrees of freedom the analyses pass (the t and F series grow with them).

#include <benchmark/benchmark.h>

#include "numeric/distributions.h"

static void BM_ChiSquareProb(benchmark::State& state) {
  const long df = state.range(0);
  const long double x = static_cast<long double>(state.range(1));
  for (auto _ : state) {
    long double p = 0;
    benchmark::DoNotOptimize(ChiSquareProb(x, df, p));
    benchmark::DoNotOptimize(p);
  }
}
// df, x: series below the mean, continued fraction above it.
BENCHMARK(BM_ChiSquareProb)->Args({1, 4})->Args({10, 5})->Args({10, 40})->Args({255, 200})
    ->Args({255, 400});

static void BM_StudentTProb(benchmark::State& state) {
  const long df = state.range(0);
  for (auto _ : state) benchmark::DoNotOptimize(StudentTProb(2.5L, df));
}
BENCHMARK(BM_StudentTProb)->Arg(1)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000);

// df, t in hundredths: either side of the switch from the series (40 df),
// near the centre, in the tails and far out.
static void BM_StudentTProbAt(benchmark::State& state) {
  const long df = state.range(0);
  const long double t = static_cast<long double>(state.range(1)) / 100;
  for (auto _ : state) benchmark::DoNotOptimize(StudentTProb(t, df));
}
BENCHMARK(BM_StudentTProbAt)->ArgsProduct({{40, 41, 120, 1000, 1000000}, {50, 196, 800, 3000}});

static void BM_FProb(benchmark::State& state) {
  const long df1 = state.range(0);
  const long df2 = state.range(1);
  for (auto _ : state) benchmark::DoNotOptimize(FProb(1.5L, df1, df2));
}
BENCHMARK(BM_FProb)->Args({2, 10})->Args({5, 9})->Args({3, 1000})->Args({999, 1000})
    ->Args({999, 999});
