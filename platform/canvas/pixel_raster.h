#pragma once
// Turning shapes into whole pixels, for backends that draw pixel by pixel,
// and cutting shapes to a rectangle, so that a shape reaching far outside
// the canvas costs no more than its visible part.

#include <functional>
#include <span>
#include <vector>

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

// Cuts the line to the part inside `bounds` (Liang and Barsky's algorithm);
// false when none of it is inside.
bool ClipLine(CanvasPoint& from, CanvasPoint& to, const CanvasRect& bounds);

// The polygon cut to `bounds` (Sutherland and Hodgman's algorithm); fewer
// than 3 points when nothing of it is inside.
std::vector<CanvasPoint> ClipPolygon(std::span<const CanvasPoint> points, const CanvasRect& bounds);

// `r` grown by `margin` pixels on every side.
CanvasRect Grown(const CanvasRect& r, int margin);
