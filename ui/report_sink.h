#pragma once
// Where an analysis writes its report. The analysis window's output pane and
// the command-line runner (text or JSON) implement it, so a report is the
// same wherever it is computed.

#include <string_view>

class ReportSink {
 public:
  virtual ~ReportSink() = default;
  // Appends report text; lines end with '\n'.
  virtual void Write(std::string_view text) = 0;
  // Records a number the report shows, at full precision, under a stable
  // snake_case name ("risk_ratio", "risk_ratio_lower"). Only the JSON output
  // keeps them.
  virtual void Number(std::string_view name, long double value) {
    (void)name;
    (void)value;
  }
  // Marks the end of the current report (the pane's end mark).
  virtual void EndReport() {}
};
