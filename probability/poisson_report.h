#pragma once
// The Poisson window's report: the probabilities of fewer than, at most,
// exactly, at least and more than k events when lambda are expected.

#include "ui/analysis_descriptor.h"

// values.fields: k (0 to 99999), lambda (0 to 99999). Every such input is
// computed; none is refused.
ComputeOutcome PoissonReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
