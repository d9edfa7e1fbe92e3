// Building a stratified two-by-two table from a line list of 10^6 rows and
// 20 columns (CSV, and the same rows as a Stata file written with
// ReadStat's writer). The files are made once, in the temporary directory,
// and kept there for later runs. peak_rss_MiB is the process's peak
// resident memory after the runs (getrusage), the figure the 64 MiB goal
// is about.

#include <benchmark/benchmark.h>
#include <readstat.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "analyses/analysis_list.h"
#include "linelist/table_builder.h"

namespace {

constexpr long kRows = 1000000;
constexpr int kColumns = 20;

// Column k of row i: the exposure, the outcome and the stratum first, then
// ids, numbers and short texts as a real line list has them.
std::string CellOf(long i, int k) {
  const unsigned h = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(k) * 40503u;
  switch (k) {
    case 0: return (h >> 7) % 2 ? "yes" : "no";
    case 1: return (h >> 9) % 3 ? "0" : "1";
    case 2: return std::to_string((h >> 11) % 6);
    case 3: return std::to_string(i + 1);
    default:
      if (k % 3 == 0) return std::to_string((h >> 5) % 1000) + "." + std::to_string(h % 10);
      if (k % 3 == 1) return (h >> 13) % 5 == 0 ? "" : "text" + std::to_string((h >> 3) % 50);
      return std::to_string((h >> 4) % 90);
  }
}

std::string ColumnName(int k) { return "c" + std::to_string(k); }

std::string CsvFile() {
  const std::string path = (std::filesystem::temp_directory_path() / "kestravo-bench-linelist.csv").string();
  if (std::filesystem::exists(path)) return path;
  std::FILE* f = std::fopen((path + ".part").c_str(), "wb");
  for (int k = 0; k < kColumns; ++k) std::fprintf(f, "%s%s", k ? "," : "", ColumnName(k).c_str());
  std::fputc('\n', f);
  for (long i = 0; i < kRows; ++i) {
    for (int k = 0; k < kColumns; ++k) std::fprintf(f, "%s%s", k ? "," : "", CellOf(i, k).c_str());
    std::fputc('\n', f);
  }
  std::fclose(f);
  std::filesystem::rename(path + ".part", path);
  return path;
}

ssize_t WriteBytes(const void* data, size_t len, void* ctx) {
  return static_cast<ssize_t>(std::fwrite(data, 1, len, static_cast<std::FILE*>(ctx)));
}

std::string StataFile() {
  const std::string path = (std::filesystem::temp_directory_path() / "kestravo-bench-linelist.dta").string();
  if (std::filesystem::exists(path)) return path;
  std::FILE* f = std::fopen((path + ".part").c_str(), "wb");
  readstat_writer_t* w = readstat_writer_init();
  readstat_set_data_writer(w, WriteBytes);
  std::vector<readstat_variable_t*> vars;
  for (int k = 0; k < kColumns; ++k) {
    const bool text = k == 0 || (k > 3 && k % 3 == 1);
    vars.push_back(readstat_add_variable(w, ColumnName(k).c_str(), text ? READSTAT_TYPE_STRING : READSTAT_TYPE_DOUBLE,
                                         text ? 8 : 0));
  }
  readstat_begin_writing_dta(w, f, kRows);
  for (long i = 0; i < kRows; ++i) {
    readstat_begin_row(w);
    for (int k = 0; k < kColumns; ++k) {
      const std::string cell = CellOf(i, k);
      if (readstat_variable_get_type(vars[static_cast<std::size_t>(k)]) == READSTAT_TYPE_STRING)
        readstat_insert_string_value(w, vars[static_cast<std::size_t>(k)], cell.c_str());
      else if (cell.empty())
        readstat_insert_missing_value(w, vars[static_cast<std::size_t>(k)]);
      else
        readstat_insert_double_value(w, vars[static_cast<std::size_t>(k)], std::stod(cell));
    }
    readstat_end_row(w);
  }
  readstat_end_writing(w);
  readstat_writer_free(w);
  std::fclose(f);
  std::filesystem::rename(path + ".part", path);
  return path;
}

void Build(benchmark::State& state, const std::string& path) {
  const AnalysisDescriptor& analysis = *FindAnalysis("cohort-strata");
  const TableDesign design = *DesignOf(analysis);
  LineListRequest request;
  request.file.path = path;
  request.roles["exposure"] = ParseRoleChoice("c0");
  request.roles["outcome"] = ParseRoleChoice("c1");
  request.roles["by"] = ParseRoleChoice("c2");
  for (auto _ : state) {
    BuiltInput built = BuildInput(analysis, design, request);
    if (!built.status.ok() || built.counts.used != kRows) state.SkipWithError(built.status.message.c_str());
    benchmark::DoNotOptimize(built.words);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
}

void BM_CsvToStrata(benchmark::State& state) { Build(state, CsvFile()); }
void BM_StataToStrata(benchmark::State& state) { Build(state, StataFile()); }

}  // namespace

BENCHMARK(BM_CsvToStrata)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StataToStrata)->Unit(benchmark::kMillisecond)->Iterations(3);
