// `kestravo run cohort 10 90 5 95` end to end, in process: argument
// parsing, loading the language file, the report and its output.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "cli/runner.h"

namespace {

void RunCohort(benchmark::State& state) {
  // The build copies the language files beside every program.
  const std::string lang = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  const std::vector<std::string> args{"run", "cohort", "10", "90", "5", "95"};
  for (auto _ : state) {
    std::ostringstream out, err;
    if (RunCommandLine(args, out, err, SearchPath({lang})) != 0) state.SkipWithError(err.str().c_str());
    benchmark::DoNotOptimize(out.str());
  }
}

}  // namespace

BENCHMARK(RunCohort)->Unit(benchmark::kMicrosecond);
