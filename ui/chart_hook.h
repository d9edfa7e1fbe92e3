#pragma once
// How an analysis window shows its chart. The chart screen lives in a layer
// above this one, so the application sets a hook that shows `draw` under
// `title` on the chart screen until the user leaves it, and returns false,
// having told the user why (an error box with the reason and "."), when no
// chart can be shown. `report`, when set, draws the whole picture that the
// chart screen's save key writes to files (the report style); empty, the
// files show `draw` as the screen does.

#include <functional>
#include <string>

class Canvas;

using ChartDrawing = std::function<void(Canvas&)>;
using ChartHook =
    std::function<bool(const std::string& title, const ChartDrawing& draw, const ChartDrawing& report)>;

void SetChartHook(ChartHook hook);
const ChartHook& GetChartHook();
