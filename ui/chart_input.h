#pragma once
// What a report-style chart reads of an analysis's last computation: the
// values it was computed from, the numbers its report recorded (the same
// named numbers as --json gives) and its chart slots. The command-line
// runner and the analysis window both keep them from the computation.

#include <string>

#include "ui/analysis_descriptor.h"
#include "ui/graph_text.h"
#include "ui/text_report.h"

struct ChartInput {
  const AnalysisValues& values;
  const TextReport& report;  // its Numbers(); the text may be empty
  const GraphText& graph;
  // The analysis itself: a chart that draws a curve of the computation at
  // other values (sample size against the effect) runs its compute.
  const AnalysisDescriptor& analysis;

  // The analysis's title in the language in force, a chart's heading.
  std::string Title() const { return analysis.title ? analysis.title() : analysis.name; }
};
