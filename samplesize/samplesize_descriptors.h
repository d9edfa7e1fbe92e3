#pragma once
// The descriptors of the sample-size, power and survey-interval analyses.

#include "ui/analysis_descriptor.h"

AnalysisDescriptor SampleSizeCohortDescriptor();       // "ss-cohort"
AnalysisDescriptor SampleSizeCaseControlDescriptor();  // "ss-case-control"
AnalysisDescriptor SampleSizePercentsDescriptor();     // "ss-percents"
AnalysisDescriptor PowerCohortDescriptor();            // "power-cohort"
AnalysisDescriptor PowerCaseControlDescriptor();       // "power-case-control"
AnalysisDescriptor SurveySizeDescriptor();             // "ss-survey"
AnalysisDescriptor MeanIntervalDescriptor();           // "mean-ci"
AnalysisDescriptor MedianRankDescriptor();             // "median-ci"
AnalysisDescriptor TwoMeansSizeDescriptor();           // "ss-means"
AnalysisDescriptor TwoMeansPowerDescriptor();          // "power-means"
