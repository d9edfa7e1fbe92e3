#pragma once
// The chart of the comparison of means: one normal curve per group, from
// its mean and standard deviation, all on one scale from the lowest
// mean - 4 SD to the highest mean + 4 SD, scaled so that the narrowest
// curve reaches the top. Each curve is numbered at its peak; the axis
// shows its two ends.

class Canvas;
class GraphText;

void MeansChart(const GraphText& graph, Canvas& canvas);
