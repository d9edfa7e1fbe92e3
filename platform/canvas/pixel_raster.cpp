/*
 * Turns lines and polygons into pixels passed one at a time to a visitor, and cuts lines and
 * polygons to a rectangle. Drawing and cutting are separate steps: the raster functions do no
 * clipping themselves, so a caller that wants it cuts the points first. Cutting works in doubles
 * and rounds to whole pixels at the end.
 */
#include "platform/canvas/pixel_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

void RasterLine(CanvasPoint from, CanvasPoint to, const PixelVisitor& visit) {
  const int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
  const int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
  int err = dx + dy;
  int x = from.x, y = from.y;
  for (;;) {
    visit(x, y);
    if (x == to.x && y == to.y) return;
    // Both tests use this one value, so a step may move in x, in y or in both. From (0, 0) to (3,
    // 1) the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void RasterPolygon(std::span<const CanvasPoint> points, const PixelVisitor& visit) {
  if (points.empty()) return;
  int top = points[0].y, bottom = points[0].y;
  for (const CanvasPoint& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // Interior: pixel centres on each row between pairs of edge crossings.
  // An edge counts on the rows from its upper end up to, not including, its
  // lower end, so a vertex shared by two edges is crossed once.
  std::vector<double> crossings;
  const std::size_t n = points.size();
  for (int y = top; y <= bottom; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const CanvasPoint a = points[i], b = points[(i + 1) % n];
      if (a.y == b.y) continue;
      const CanvasPoint& upper = a.y < b.y ? a : b;
      const CanvasPoint& lower = a.y < b.y ? b : a;
      if (y < upper.y || y >= lower.y) continue;
      crossings.push_back(upper.x + static_cast<double>(y - upper.y) * (lower.x - upper.x) / (lower.y - upper.y));
    }
    std::sort(crossings.begin(), crossings.end());
    // The half-open rule makes the count of crossings even, and each pair bounds one inside span.
    // Crossings at 1.5 and 4.2 give pixels 2 to 4; 1.2 and 1.8 give none.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int from = static_cast<int>(std::ceil(crossings[i]));
      const int to = static_cast<int>(std::floor(crossings[i + 1]));
      for (int x = from; x <= to; ++x) visit(x, y);
    }
  }
  // The outline adds horizontal edges and the bottom row, which the crossings leave out. It can
  // visit interior pixels again, so visitors must accept repeats.
  for (std::size_t i = 0; i < n; ++i) RasterLine(points[i], points[(i + 1) % n], visit);
}

bool ClipLine(CanvasPoint& from, CanvasPoint& to, const CanvasRect& bounds) {
  const double x0 = from.x, y0 = from.y, dx = to.x - x0, dy = to.y - y0;
  double enter = 0, leave = 1;
  // Each side: p * t <= q keeps the point at parameter t inside.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - bounds.x1, bounds.x2 - x0, y0 - bounds.y1, bounds.y2 - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    // A negative p means the line enters through this side, a positive one that it leaves. From x
    // = -10 to 30 within 0 to 19, enter is 0.25 and leave 0.725, giving x = 0 and 19.
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
    if (enter > leave) return false;
  }
  const CanvasPoint a{static_cast<int>(std::lround(x0 + enter * dx)), static_cast<int>(std::lround(y0 + enter * dy))};
  const CanvasPoint b{static_cast<int>(std::lround(x0 + leave * dx)), static_cast<int>(std::lround(y0 + leave * dy))};
  from = a;
  to = b;
  return true;
}

std::vector<CanvasPoint> ClipPolygon(std::span<const CanvasPoint> points, const CanvasRect& bounds) {
  struct Point {
    double x, y;
  };
  std::vector<Point> polygon;
  for (const CanvasPoint& p : points) polygon.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  // Keeps the part of the polygon where side(p) >= 0, for each side in turn.
  auto cut = [&polygon](auto side) {
    std::vector<Point> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      const double sa = side(a), sb = side(b);
      if (sa >= 0) out.push_back(a);
      if ((sa >= 0) != (sb >= 0)) {
        // The signs differ here, so the divisor is not zero. With sa = 3 and sb = -1, t is 0.75,
        // three quarters of the way to b.
        const double t = sa / (sa - sb);
        out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
      }
    }
    polygon = std::move(out);
  };
  cut([&](Point p) { return p.x - bounds.x1; });
  cut([&](Point p) { return bounds.x2 - p.x; });
  cut([&](Point p) { return p.y - bounds.y1; });
  cut([&](Point p) { return bounds.y2 - p.y; });
  std::vector<CanvasPoint> out;
  // Fewer than 3 points may remain, or none when the polygon lies outside, so callers check the
  // size.
  for (const Point& p : polygon)
    out.push_back({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
  return out;
}

CanvasRect Grown(const CanvasRect& r, int margin) {
  return {r.x1 - margin, r.y1 - margin, r.x2 + margin, r.y2 + margin};
}
