#pragma once
// Fisher's exact test of a two-by-two table as an analysis: "fisher",
// command 1006, help context 42; the report is fisher_report.h.

#include "ui/analysis_descriptor.h"

AnalysisDescriptor FisherDescriptor();
