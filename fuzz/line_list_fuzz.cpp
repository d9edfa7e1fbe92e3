// The CSV reader, the table builder and the epidemic curve on any bytes,
// as a line-list file: the first three header names are the exposure, the
// outcome and the stratum of a stratified table, and the onset, the
// outcome and the series of the curve. Reading must end with a status,
// never a crash; when it reads, every row is either used or left out with
// a reason, and the strata's cells add up to the rows used; every row of
// the curve is plotted or counted apart, and its bars add up to the cases
// plotted.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "analyses/analysis_list.h"
#include "fuzz/fuzz_check.h"
#include "linelist/csv_reader.h"
#include "linelist/epidemic_curve.h"
#include "linelist/table_builder.h"

namespace {

class Header : public RowSink {
 public:
  void Columns(const std::vector<std::string>& n) override { names = n; }
  void Row(std::span<const std::string_view>, std::int64_t) override {}
  std::vector<std::string> names;
};

// One scratch file per process, removed when it ends.
std::string ScratchFile() {
  static const std::string path = "/tmp/kestravo-line-list-fuzz-" + std::to_string(getpid()) + ".csv";
  static const bool removed_at_exit = std::atexit([] { std::remove(path.c_str()); }) == 0;
  (void)removed_at_exit;
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = ScratchFile();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  Header header;
  const ReadStatus read = ReadCsv(path, 0, header);
  if (!read.ok() || header.names.size() < 3) return 0;
  EpidemicCurveRequest curve_request;
  curve_request.file.path = path;
  curve_request.onset = header.names[0];
  curve_request.outcome = header.names[1];
  curve_request.by = header.names[2];
  curve_request.interval = size % 2 ? CurveInterval::Auto : CurveInterval::Hour;
  const EpidemicCurve curve = CountEpidemicCurve(curve_request);
  if (curve.status.ok() && curve.refusal == CurveRefusal::None) {
    Check(curve.plotted + curve.missing + curve.unparseable + curve.not_cases == curve.rows);
    std::int64_t plotted = 0;
    for (const auto& bar : curve.counts)
      for (const std::int64_t n : bar) plotted += n;
    Check(plotted == curve.plotted && !curve.counts.empty() &&
          static_cast<std::int64_t>(curve.counts.size()) <= kMaxCurveBars);
  }
  const AnalysisDescriptor& analysis = *FindAnalysis("cohort-strata");
  LineListRequest request;
  request.file.path = path;
  request.roles["exposure"] = ParseRoleChoice(header.names[0]);
  request.roles["outcome"] = ParseRoleChoice(header.names[1]);
  request.roles["by"] = ParseRoleChoice(header.names[2]);
  const BuiltInput built = BuildInput(analysis, *DesignOf(analysis), request);
  if (!built.status.ok()) {
    Check(!built.status.message.empty());
    return 0;
  }
  Check(built.counts.used + built.counts.LeftOutRows() == built.counts.read);
  std::int64_t cells = 0;
  for (const std::string& row : built.words) {
    std::stringstream in(row);
    for (std::string w; std::getline(in, w, ',');) cells += std::stoll(w);
  }
  Check(cells == built.counts.used);
  return 0;
}
