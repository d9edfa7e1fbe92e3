#include "probability/fisher_report.h"

#include <string>

#include "platform/commands.h"
#include "ui/fisher_exact.h"
#include "ui/conversions.h"
#include "ui/interaction.h"
#include "ui/language_strings.h"
#include "ui/report_sink.h"
#include "ui/two_by_two_table.h"

namespace {

constexpr BoxBounds kErrorBox{10, 5, 70, 20};

// The largest count a two-by-two window's cell takes (six digits).
constexpr long double kMaxCount = 999999;

}  // namespace

ComputeOutcome FisherReport(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, ReportSink& report,
                            Interaction& ui) {
  long double one = 0, two = 0;
  switch (FisherExact2x2(a, b, c, d, one, two, ui)) {
    case kFisherRefused:
      ui.MessageBox(GetStr(350) + "\n" + StripTilde(GetStr(194)), mfError | mfOKButton, &kErrorBox);
      return ComputeOutcome::DataError;
    case kFisherCancelled:
      ui.MessageBox("\n\x03" + StripTilde(GetStr(466)), mfError | mfOKButton, &kErrorBox);
      return ComputeOutcome::Cancelled;
    default:
      break;
  }
  report.Write(GetStr(400) + "\n");
  report.Write(PadRight(GetStr(464), 25) + ":" + RealToStr(one, 8, 6) + "\n");
  report.Number("fisher_one_sided", one);
  report.Write(PadRight(GetStr(465), 25) + ":" + RealToStr(two, 8, 6) + "\n");
  report.Number("fisher_two_sided", two);
  return ComputeOutcome::Reported;
}

void AddFisherAnalysis(AnalysisRegistry& registry) {
  Analysis fisher;
  fisher.name = "fisher";
  fisher.summary = "Fisher's exact test of a two-by-two table";
  fisher.command = cmFisherExact;
  fisher.title = [] { return GetStr(400); };
  fisher.inputs = {{"a", "first row, first column", 0, kMaxCount, true},
                   {"b", "first row, second column", 0, kMaxCount, true},
                   {"c", "second row, first column", 0, kMaxCount, true},
                   {"d", "second row, second column", 0, kMaxCount, true}};
  fisher.compute = [](const std::vector<long double>& v, ReportSink& report, Interaction& ui, GraphText&) {
    auto count = [&](std::size_t i) { return static_cast<std::int32_t>(v.at(i)); };
    Write2x2Table(count(0), count(1), count(2), count(3), report);
    return FisherReport(count(0), count(1), count(2), count(3), report, ui);
  };
  registry.Add(std::move(fisher));
}
