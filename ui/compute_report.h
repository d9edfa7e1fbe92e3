#pragma once
// Runs an analysis's computation into a report sink and closes a written
// report with its Methods block: a heading, then one line for each interval
// and test the report named (ReportSink::Method), in the language in force.
// The window, the notepad form, the runner and the batch runner all compute
// through it, so every report ends the same way wherever it is read.

#include "ui/analysis_descriptor.h"

class Interaction;
class ReportSink;

ComputeOutcome ComputeReport(const AnalysisDescriptor& analysis, const AnalysisValues& values, ReportSink& report,
                             Interaction& ui, GraphText& graph);

// The Methods block of the methods `report` has named, or nothing when it
// named none.
void WriteMethodsBlock(ReportSink& report);
