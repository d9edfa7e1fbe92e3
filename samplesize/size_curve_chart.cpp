#include "samplesize/size_curve_chart.h"

#include "graphics/report_chart/size_curve.h"

namespace {

// The captions of the curves' vertical axes.
constexpr int kTotalSizeKey = 1685;
constexpr int kPowerKey = 1686;

}  // namespace

ReportChart SampleSizeCurveChart(SizeDesign design) {
  // Fields: ratio of the groups, then the ratio to detect (or the two
  // percentages) and the level among the unexposed.
  return design == SizeDesign::Percentages ? SizeCurveChart({2, false, 1, "total", kTotalSizeKey})
                                           : SizeCurveChart({1, true, 0, "total", kTotalSizeKey});
}

ReportChart PowerCurveChart() { return SizeCurveChart({2, true, 0, "power", kPowerKey}); }

// Fields: (n,) ratio, mean 1, mean 2, the standard deviations.
ReportChart TwoMeansSizeCurveChart() { return SizeCurveChart({2, false, 1, "total", kTotalSizeKey}); }

ReportChart TwoMeansPowerCurveChart() { return SizeCurveChart({3, false, 2, "power", kPowerKey}); }
