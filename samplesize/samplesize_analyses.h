#pragma once
// The descriptors of the sample-size, power and survey-interval analyses.

#include "ui/analysis_descriptor.h"

AnalysisDescriptor SampleSizeCohortAnalysis();       // "ss-cohort"
AnalysisDescriptor SampleSizeCaseControlAnalysis();  // "ss-case-control"
AnalysisDescriptor SampleSizePercentsAnalysis();     // "ss-percents"
AnalysisDescriptor PowerCohortAnalysis();            // "power-cohort"
AnalysisDescriptor PowerCaseControlAnalysis();       // "power-case-control"
AnalysisDescriptor SurveySizeAnalysis();             // "ss-survey"
AnalysisDescriptor MeanIntervalAnalysis();           // "mean-ci"
AnalysisDescriptor MedianRankAnalysis();             // "median-ci"
AnalysisDescriptor TwoMeansSizeAnalysis();           // "ss-means"
AnalysisDescriptor TwoMeansPowerAnalysis();          // "power-means"
