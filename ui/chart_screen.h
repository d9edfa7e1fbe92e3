#pragma once
// The chart screen, which lives in a layer above this one: the application
// sets a function that switches to the chart screen, prepares it (frame,
// bottom bar, clipped plane), runs `draw`, waits for Enter and switches
// back. It returns false, having told the user why, when no chart can be
// shown.

#include <functional>

class Canvas;

using ChartDrawing = std::function<void(Canvas&)>;
using ChartScreenHook = std::function<bool(const ChartDrawing& draw)>;

void SetChartScreen(ChartScreenHook screen);
const ChartScreenHook& GetChartScreen();
