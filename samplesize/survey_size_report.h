#pragma once
// The sample size of a prevalence survey (numeric/survey_size.h).
//
// Values, in form order: population N, precision (%), expected prevalence
// (%), design effect; choices: the significance level (0..4).
//
// Numbers recorded: population, precision, prevalence, design_effect,
// confidence, sample_size.

#include <string>

#include "ui/analysis_descriptor.h"

std::string SurveySizeTitle();

ComputeOutcome SurveySizeReport(const AnalysisValues& values, ReportSink& report, Interaction& ui);
