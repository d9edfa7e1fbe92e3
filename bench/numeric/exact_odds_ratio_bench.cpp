// The exact analysis at its largest: 20 strata whose ranges of T add up to
// 3199, so the distribution has the full 3200 coefficients.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "numeric/exact_odds_ratio.h"

namespace {

// 19 strata of range 160 and one of 159: A in 0..AB with both row and
// column totals equal to AB and BD = 200.
std::vector<TExactStratum> WidestStrata() {
  std::vector<TExactStratum> strata;
  for (int i = 0; i < 20; ++i) {
    const int total = i == 19 ? 159 : 160;
    const int a = 85 + i % 5;
    strata.push_back(ExactStratumFromCells(a, total - a, total - a, 200 - (total - a)));
  }
  return strata;
}

struct Limits {
  long double estimate, upper, mid_upper, lower, mid_lower;
};

// The order the odds-ratio analyses use.
Limits EstimateAndLimits(const ExactOddsRatio& exact) {
  Limits l{};
  exact.ExactCMLE(1, l.estimate);
  exact.ExactLimit(false, true, l.estimate, 0.95L, l.upper);
  exact.ExactLimit(false, false, l.upper, 0.95L, l.mid_upper);
  exact.ExactLimit(true, true, l.estimate * l.estimate / l.upper, 0.95L, l.lower);
  exact.ExactLimit(true, false, l.estimate * l.estimate / l.mid_upper, 0.95L, l.mid_lower);
  return l;
}

}  // namespace

static void BM_ExactBuild(benchmark::State& state) {
  const auto strata = WidestStrata();
  ExactOddsRatio exact;
  if (exact.ExactCheck(strata) != kExactChecked || exact.TMax() - exact.TMin() != 3199) {
    state.SkipWithError("strata do not span 3200 values");
    return;
  }
  for (auto _ : state) {
    exact.ExactBuild(strata);
    benchmark::DoNotOptimize(exact.Dist().data());
  }
}
BENCHMARK(BM_ExactBuild)->Unit(benchmark::kMillisecond);

static void BM_ExactEstimateAndFourLimits(benchmark::State& state) {
  const auto strata = WidestStrata();
  ExactOddsRatio exact;
  exact.ExactCheck(strata);
  exact.ExactBuild(strata);
  for (auto _ : state) benchmark::DoNotOptimize(EstimateAndLimits(exact));
}
BENCHMARK(BM_ExactEstimateAndFourLimits)->Unit(benchmark::kMillisecond);

static void BM_ExactWholeAnalysis(benchmark::State& state) {
  const auto strata = WidestStrata();
  for (auto _ : state) {
    ExactOddsRatio exact;
    exact.ExactCheck(strata);
    exact.ExactBuild(strata);
    benchmark::DoNotOptimize(EstimateAndLimits(exact));
  }
}
BENCHMARK(BM_ExactWholeAnalysis)->Unit(benchmark::kMillisecond);

// Five and ten strata of about a thousand per cell, T over 10 000 and
// 20 000 values: the distribution's product of the strata's polynomials
// and then the estimate and four limits, as the analyses run them. R 4.2's
// mantelhaen.test(exact = TRUE) on the same tables is the yardstick.
static void BM_ExactLargeStrata(benchmark::State& state) {
  std::vector<std::int32_t> cells = {1000, 980,  1010, 1020, 1050, 990,  1000, 970,  990,  1010,
                                     1030, 1000, 1010, 1000, 980,  1020, 1020, 990,  1000, 1010};
  if (state.range(0) == 10)
    cells.insert(cells.end(), {1005, 995, 1003, 1001, 980, 1020, 1010, 990, 1000, 1000, 1000, 1000, 1040, 960, 990,
                               1010, 970, 1030, 1000, 1000});
  std::vector<TExactStratum> strata;
  for (std::size_t i = 0; i < cells.size(); i += 4)
    strata.push_back(ExactStratumFromCells(cells[i], cells[i + 1], cells[i + 2], cells[i + 3]));
  for (auto _ : state) {
    ExactOddsRatio exact;
    exact.ExactCheck(strata);
    exact.ExactBuild(strata);
    benchmark::DoNotOptimize(EstimateAndLimits(exact));
  }
  state.SetLabel(std::to_string(strata.size()) + " strata");
}
BENCHMARK(BM_ExactLargeStrata)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

static void BM_ExactLargeStrataBuildOnly(benchmark::State& state) {
  std::vector<std::int32_t> cells = {1000, 980,  1010, 1020, 1050, 990,  1000, 970,  990,  1010,
                                     1030, 1000, 1010, 1000, 980,  1020, 1020, 990,  1000, 1010};
  std::vector<TExactStratum> strata;
  for (std::size_t i = 0; i < cells.size(); i += 4)
    strata.push_back(ExactStratumFromCells(cells[i], cells[i + 1], cells[i + 2], cells[i + 3]));
  ExactOddsRatio exact;
  exact.ExactCheck(strata);
  for (auto _ : state) {
    exact.ExactBuild(strata);
    benchmark::DoNotOptimize(exact.Dist().data());
  }
}
BENCHMARK(BM_ExactLargeStrataBuildOnly)->Unit(benchmark::kMillisecond);
