// The exact r x c test on tables that R's fisher.test (workspace = 2e8)
// answers in seconds to a minute, and on which the network once stopped
// past its budget. Each run checks its p-value against the reference, so
// a fast wrong answer does not pass for a fast one.
//
// R's own in-process times on this machine (system.time, R 4.2), beside
// each case, are the goal.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "numeric/contingency_exact.h"

namespace {

struct Table {
  const char* name;
  std::vector<std::int32_t> counts;
  int rows, cols;
  // The p-value at our tie tolerance (1e-7), and how near it must be.
  double p, tolerance;
};

// Where R's p differs past 1e-7 it counts as ties the tables within about
// 3.4e-7 of the observed one (ours, with that tolerance, gives R's p to
// 2e-8); the p below is ours, cross-checked over both column orders.
const Table kTables[] = {
    // R 0.0403139772992 in 10.7 s
    {"3x6_n200", {12, 5, 9, 10, 16, 10, 14, 15, 10, 7, 3, 7, 21, 8, 11, 13, 12, 17}, 3, 6, 0.0403139772992, 1e-7},
    // R 0.562027706507 in 4.1 s
    {"5x5_n100", {7, 4, 2, 2, 4, 4, 5, 4, 8, 2, 5, 7, 5, 4, 4, 6, 1, 2, 4, 3, 4, 1, 6, 3, 3}, 5, 5, 0.562027706507, 1e-7},
    // R 0.226358018532 in 5.8 s
    {"4x4_n166", {12, 11, 13, 6, 5, 18, 14, 7, 8, 20, 10, 10, 8, 11, 4, 9}, 4, 4, 0.226358018532, 1e-7},
    // R 0.384513330285 in 1.6 s
    {"4x5_n150", {4, 3, 3, 6, 6, 4, 3, 3, 13, 4, 6, 6, 3, 3, 4, 17, 5, 5, 14, 8}, 4, 5, 0.384513330285, 1e-7},
    // R 1.00486659845e-06 in 50.8 s
    {"3x4_n500", {36, 43, 45, 76, 29, 53, 64, 42, 44, 21, 24, 23}, 3, 4, 1.00486630969e-06, 1e-8},
    // R 0.64642734962 in 5.3 s
    {"3x4_n1000", {115, 94, 119, 88, 44, 40, 46, 29, 123, 114, 118, 70}, 3, 4, 0.646427238539, 1e-8},
    // R 0.0847540534922 in 111 s
    {"3x5_n400", {18, 25, 24, 23, 12, 20, 16, 24, 32, 16, 30, 56, 52, 32, 20}, 3, 5, 0.0847540284827, 1e-8},
    // R 0.0783967376887 in 9.9 s
    {"3x6_n200b", {5, 10, 8, 8, 10, 11, 9, 18, 5, 21, 15, 10, 14, 11, 15, 10, 14, 6}, 3, 6, 0.0783967376887, 1e-7},
    // R 0.241116235054 in 8.8 s
    {"4x6_n120", {11, 7, 8, 3, 4, 8, 14, 1, 5, 7, 7, 4, 4, 0, 3, 4, 4, 0, 5, 4, 4, 5, 4, 4}, 4, 6, 0.241116235054, 1e-7},
    // R 0.862946507469 in 16.3 s
    {"4x5_n200", {13, 17, 13, 11, 16, 11, 21, 12, 11, 10, 5, 10, 4, 4, 8, 6, 8, 8, 2, 10}, 4, 5, 0.862946507469, 1e-7},
    // R 0.77911439654 in 0.57 s
    {"6x6_n60", {2, 1, 1, 1, 1, 3, 2, 1, 0, 3, 1, 2, 6, 3, 3, 1, 1, 3, 2, 2, 3, 0, 0, 0, 2, 1, 2, 3, 3, 2, 2, 0, 2, 0, 0, 1},
     6, 6, 0.77911439654, 1e-7},
    // R does not answer in 4 minutes; its simulated p 0.859. Ours in both
    // column orders. Once the golden report's case past the network.
    {"4x6_n383", {30, 25, 20, 15, 2, 1, 22, 27, 25, 18, 1, 2, 25, 24, 28, 20, 3, 0, 20, 22, 25, 24, 2, 2}, 4, 6,
     0.858854064077, 1e-9},
    // R 2.4472315730402e-78 in 0.09 s
    {"2x3_n14003", {2168, 1896, 1694, 2066, 2602, 3577}, 2, 3, 2.4472315730402e-78, 1e-7},
    // R 0.812220892018 in 0.04 s
    {"3x6_n100", {4, 3, 4, 3, 2, 6, 11, 10, 6, 6, 7, 7, 7, 5, 3, 5, 8, 3}, 3, 6, 0.812220892018, 1e-7},
    // R 0.515668523856 in 0.03 s
    {"3x3_n300", {30, 32, 31, 34, 33, 29, 42, 44, 25}, 3, 3, 0.515668523856, 1e-7},
};

void BM_FreemanHaltonExact(benchmark::State& state, const Table* t) {
  long double p = -1;
  for (auto _ : state) {
    const NumericStatus status = FreemanHaltonExact(t->counts, t->rows, t->cols, p, [](long double) { return true; });
    if (status != kComputed) {
      state.SkipWithError("not computed");
      return;
    }
    benchmark::DoNotOptimize(p);
  }
  if (std::fabs(static_cast<double>(p) / t->p - 1) > t->tolerance)
    state.SkipWithError(("p " + std::to_string(static_cast<double>(p)) + " is off").c_str());
}

int Register() {
  for (const Table& t : kTables)
    benchmark::RegisterBenchmark((std::string("FreemanHaltonExact/") + t.name).c_str(), BM_FreemanHaltonExact, &t)
        ->Unit(benchmark::kMillisecond);
  return 0;
}

const int kRegistered = Register();

}  // namespace
