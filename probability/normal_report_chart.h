#pragma once
// The normal areas' chart in the report style: the normal curve of the
// entered mean and standard deviation over mean +/- 4 SD, the areas below
// x1 and above x2 shaded, both cuts marked, and the recorded areas below,
// between and above written under the plot.

struct ChartInput;
class Canvas;

void NormalReportChart(const ChartInput& input, Canvas& canvas);
