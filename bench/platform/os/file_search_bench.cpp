// The language-file search as the program makes it at every start: along
// this process's own PATH to the program's directory, where the build puts
// the files; and a name found nowhere, which reads every directory.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/os/file_search.h"

namespace {

SearchPath ThisProcessSearch() {
  const std::string dir = std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
  return SearchPath::FromEnvironment(dir);
}

void FindLanguageFile(benchmark::State& state, const char* name) {
  const SearchPath search = ThisProcessSearch();
  for (auto _ : state) benchmark::DoNotOptimize(search.Find(name));
}

void FindEveryLanguageFile(benchmark::State& state) {
  const SearchPath search = ThisProcessSearch();
  for (auto _ : state) benchmark::DoNotOptimize(FindEvery(search, "KESTENG.RES"));
}

}  // namespace

BENCHMARK_CAPTURE(FindLanguageFile, beside_the_program, "KESTENG.RES")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindLanguageFile, in_another_case, "kestEng.res")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindLanguageFile, nowhere, "KESTXXX.RES")->Unit(benchmark::kMicrosecond);
BENCHMARK(FindEveryLanguageFile)->Unit(benchmark::kMicrosecond);
