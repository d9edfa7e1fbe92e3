#pragma once
// A normal curve drawn over a horizontal axis, for the charts of the means
// and of the variances. The axis runs from x = 100 to 1400 at y = 900; a
// curve of height 800 reaches the top of the plane at y = 100.

class Canvas;

// One curve of `segments` segments in the canvas's colour and line: point
// j (1 to segments) is the density at x = from + j * step, scaled so that
// `peak` is 800 units high, drawn at 100 + j * 1300 / segments; the first
// segment starts on the axis.
void DrawNormalCurve(Canvas& canvas, long double sigma, long double mean, long double from, long double step,
                     int segments, long double peak);
