#include "probability/fisher_descriptor.h"

#include "probability/fisher_report.h"
#include "ui/form_fields.h"
#include "ui/language_strings.h"
#include "ui/two_by_two_table.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kFisherExactTestItemKey = 155;  // "~F~isher exact test"
constexpr int kFisherExactTestKey = 400;      // "Fisher exact test"

}  // namespace

AnalysisDescriptor FisherDescriptor() {
  AnalysisDescriptor d;
  d.name = "fisher";
  d.summary = "Fisher's exact test of a two-by-two table";
  d.command = cmFisherExact;
  d.menu_text_key = kFisherExactTestItemKey;
  d.help_context = hcFisherExact;
  d.title = [] { return GetStr(kFisherExactTestKey); };
  d.form.layout = FormLayout::Table2x2;
  d.form.fields = {TableCell("a", "first row, first column"), TableCell("b", "first row, second column"),
                   TableCell("c", "second row, first column"), TableCell("d", "second row, second column")};
  d.form.width = 75;
  d.form.height = 17;
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    auto count = [&](std::size_t i) { return static_cast<std::int32_t>(v.fields.at(i)); };
    Write2x2Table(count(0), count(1), count(2), count(3), NumberedHeads(), report);
    return FisherReport(count(0), count(1), count(2), count(3), report, ui);
  };
  // No chart yet: the window's chart button shows the chart screen's
  // placeholder.
  return d;
}
