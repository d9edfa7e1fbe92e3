#pragma once
// Where an analysis writes its report. The analysis window's output pane and
// the command-line runner (text or JSON) implement it, so a report is the
// same wherever it is computed.

#include <string>
#include <string_view>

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

 protected:
  // The text of Write, without the blanks at line ends.
  virtual void Emit(std::string_view text) = 0;

 private:
  // Blanks written last, held until what follows shows whether the line
  // ends there.
  std::string blanks_;
};
