#pragma once
// The sample size and power analyses' charts in the report style: the size
// or the power against the effect to detect, drawn by running each
// analysis's own computation around the value asked
// (graphics/report_chart/size_curve.h).

#include <functional>

#include "samplesize/sample_size_report.h"

struct ChartInput;
class Canvas;

using ReportChart = std::function<void(const ChartInput&, Canvas&)>;

// The total size against the ratio to detect (cohort, case-control), or
// against the second percentage beside the first.
ReportChart SampleSizeCurveChart(SizeDesign design);
// The power against the ratio (the third field of both power forms).
ReportChart PowerCurveChart();
// The total size, and the power, against the second mean beside the first.
ReportChart TwoMeansSizeCurveChart();
ReportChart TwoMeansPowerCurveChart();
