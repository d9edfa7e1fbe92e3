// `kestravo run cohort 10 90 5 95` end to end, in process: argument
// parsing, loading the language file, the report and its output.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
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

namespace {

// 1000 cohort tables of a few hundred to a few thousand people, as
// `kestravo run cohort --input FILE` reads them. The same lines as
//   awk 'BEGIN { for (i = 0; i < 1000; i++)
//     print 1 + i % 50 "," 100 + (i * 7) % 900 "," 1 + (i * 3) % 60 "," 100 + (i * 11) % 900 }'
std::string CohortTables() {
  std::string text = "a,b,c,d\n";
  for (int i = 0; i < 1000; ++i)
    text += std::to_string(1 + i % 50) + "," + std::to_string(100 + (i * 7) % 900) + "," +
            std::to_string(1 + (i * 3) % 60) + "," + std::to_string(100 + (i * 11) % 900) + "\n";
  return text;
}

// The whole batch, in process, as text, JSON lines and CSV. The goals of
// long batches (memory, --json against text, --jobs) are measured on the
// real program by bench/cli/batch_bench.py.
void RunCohortInput(benchmark::State& state) {
  const std::string lang = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  const std::string path = (std::filesystem::temp_directory_path() / "kestravo-bench-cohort.csv").string();
  {
    std::ofstream file(path);
    file << CohortTables();
  }
  static const char* const kFormats[] = {nullptr, "--json", "--csv"};
  std::vector<std::string> args{"run", "cohort", "--input", path};
  if (const char* format = kFormats[state.range(0)]) args.push_back(format);
  for (auto _ : state) {
    std::ostringstream out, err;
    if (RunCommandLine(args, out, err, SearchPath({lang})) != 0) state.SkipWithError(err.str().c_str());
    benchmark::DoNotOptimize(out.str());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(RunCohortInput)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
