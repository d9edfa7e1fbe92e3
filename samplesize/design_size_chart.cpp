/*
 * Configures one shared size curve for three study designs: each function returns a callable to be
 * run later with the input and canvas, plotting the recorded number "total".
 */
#include "samplesize/design_size_chart.h"

#include "graphics/report_chart/size_curve.h"

namespace {

// The caption of the curves' vertical axis.
constexpr int kTotalSizeKey = 1685;

}  // namespace

std::function<void(const ChartInput&, Canvas&)> MatchedSetsSizeChart() {
  return SizeCurveChart({1, true, 0, "total", kTotalSizeKey});
}

std::function<void(const ChartInput&, Canvas&)> MarginSizeChart() {
  return SizeCurveChart({3, true, 0, "total", kTotalSizeKey});
}

std::function<void(const ChartInput&, Canvas&)> ClusterDesignSizeChart() {
  return SizeCurveChart({3, false, 2, "total", kTotalSizeKey});
}
