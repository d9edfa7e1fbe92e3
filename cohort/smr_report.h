#pragma once
// The standardised mortality (or morbidity) ratio of an observed count O
// over the count E expected from reference rates: SMR = O/E with exact
// (Garwood), mid-p and Byar's limits (Breslow and Day 1987), the exact and
// mid-p tests of O against a Poisson mean E and Byar's test
// (numeric/standardised_rates.h).
//
// Values: observed (0 to 99999), expected (0 to 9999999.999; 0 is refused).
//
// Numbers recorded: those of cohort/smr_lines.h (the inputs are the
// values observed and expected).

#include "ui/analysis_descriptor.h"

ComputeOutcome SmrReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
