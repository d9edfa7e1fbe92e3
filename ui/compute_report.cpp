#include "ui/compute_report.h"

#include "platform/utf8.h"
#include "ui/language_strings.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"

ComputeOutcome ComputeReport(const AnalysisDescriptor& analysis, const AnalysisValues& values, ReportSink& report,
                             Interaction& ui, GraphText& graph) {
  report.ForgetMethods();
  const ComputeOutcome outcome = analysis.compute(values, report, ui, graph);
  if (outcome == ComputeOutcome::Reported) WriteMethodsBlock(report);
  return outcome;
}

namespace {

// A method's line, indented by two and wrapped at spaces into lines of at
// most kMethodsWidth characters (the report pane of an 80-column screen),
// each further line indented by four.
constexpr std::size_t kMethodsWidth = 52;

std::string Wrapped(const std::string& text) {
  std::string out, line = " ";
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find(' ', from);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(from, end - from);
    if (Utf8Length(line) > 4 && Utf8Length(line) + 1 + Utf8Length(word) > kMethodsWidth) {
      out += line + "\n";
      line = "   ";
    }
    line += " " + word;
    from = end + 1;
  }
  return out + line + "\n";
}

}  // namespace

void WriteMethodsBlock(ReportSink& report) {
  if (report.Methods().empty()) return;
  std::string block = "\n" + GetStr(kMethodsHeading) + "\n\n";
  for (const ReportMethod* m : report.Methods()) block += Wrapped(GetStr(m->text_key));
  report.Write(block);
}
