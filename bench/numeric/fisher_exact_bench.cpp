// Fisher's exact test on large tables: the tails cost the few thousand
// terms that matter, a table far from independence only its own few.

#include <benchmark/benchmark.h>

#include "numeric/fisher_exact.h"

namespace {

void FisherTable(benchmark::State& state, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  for (auto _ : state) {
    long double one = 0, two = 0;
    benchmark::DoNotOptimize(FisherExact2x2(a, b, c, d, one, two));
    benchmark::DoNotOptimize(two);
  }
}

}  // namespace

BENCHMARK_CAPTURE(FisherTable, every_cell_999999, 999999, 999999, 999999, 999999)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FisherTable, unequal_margins, 500123, 499877, 498765, 501235)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FisherTable, diagonal_999999, 999999, 1, 1, 999999)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FisherTable, far_from_independence, 500000, 300000, 200000, 400000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FisherTable, small_table, 10, 90, 5, 95)->Unit(benchmark::kMicrosecond);
