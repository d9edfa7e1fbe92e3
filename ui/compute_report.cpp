#include "ui/compute_report.h"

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

void WriteMethodsBlock(ReportSink& report) {
  if (report.Methods().empty()) return;
  std::string block = "\n" + GetStr(kMethodsHeading) + "\n\n";
  for (const ReportMethod* m : report.Methods()) block += "  " + GetStr(m->text_key) + "\n";
  report.Write(block);
}
