#pragma once
// Turning shapes into whole pixels, for backends that draw pixel by pixel.

#include <functional>
#include <span>

#include "platform/canvas/canvas.h"

using PixelVisitor = std::function<void(int x, int y)>;

// The pixels of the line from `from` to `to`, both ends included, in order
// from `from` (Bresenham's algorithm).
void RasterLine(CanvasPoint from, CanvasPoint to, const PixelVisitor& visit);

// The pixels of the polygon through `points` (closed by itself): every
// pixel whose centre lies inside by the even-odd rule, and every pixel of
// its edges, so that a polygon with the corners of a bar covers the same
// pixels as the bar. A pixel may be visited more than once.
void RasterPolygon(std::span<const CanvasPoint> points, const PixelVisitor& visit);
