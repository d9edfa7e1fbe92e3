#pragma once
// Where an analysis writes its report. The analysis window's output pane and
// the command-line runner (text or JSON) implement it, so a report is the
// same wherever it is computed.

#include <string>
#include <string_view>
#include <vector>

#include "ui/report_method.h"

class ReportSink {
 public:
  virtual ~ReportSink() = default;
  // Appends report text; lines end with '\n'. Blanks at the end of a line
  // are dropped, however the line was split between calls, so a report
  // taken out of the program (printed, pasted into a document) carries
  // none.
  void Write(std::string_view text);
  // Records a number the report shows, at full precision, under a stable
  // snake_case name ("risk_ratio", "risk_ratio_lower"). Only the JSON output
  // keeps them.
  virtual void Number(std::string_view name, long double value) {
    (void)name;
    (void)value;
  }
  // Marks the end of the current report (the pane's end mark).
  virtual void EndReport() {}

  // Names the method of an interval or test the report prints. The Methods
  // block that closes the report (ComputeReport) lists each method once, in
  // the order first named, so a line left out leaves its method out too.
  // `method` is one of ui/report_methods.h and outlives the sink.
  void Method(const ReportMethod& method) {
    for (const ReportMethod* m : methods_)
      if (m == &method) return;
    methods_.push_back(&method);
  }
  // The methods named since the last ForgetMethods.
  const std::vector<const ReportMethod*>& Methods() const { return methods_; }
  void ForgetMethods() { methods_.clear(); }

 protected:
  // The text of Write, without the blanks at line ends.
  virtual void Emit(std::string_view text) = 0;

 private:
  std::vector<const ReportMethod*> methods_;
  // Blanks written last, held until what follows shows whether the line
  // ends there.
  std::string blanks_;
};
