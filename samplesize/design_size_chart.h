#pragma once
// The report-style charts of the study-design sizes: the total size
// against the effect to detect (graphics/report_chart/size_curve.h).

#include <functional>

struct ChartInput;
class Canvas;

// Matched sets: the total against the odds ratio (field 1).
std::function<void(const ChartInput&, Canvas&)> MatchedSetsSizeChart();
// Non-inferiority and equivalence: the total against the margin (field
// 3), spread as a ratio around the margin asked.
std::function<void(const ChartInput&, Canvas&)> MarginSizeChart();
// Cluster designs: the total of persons against the second value (field
// 3) beside the first (field 2).
std::function<void(const ChartInput&, Canvas&)> ClusterDesignSizeChart();
