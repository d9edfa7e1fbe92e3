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
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int from = static_cast<int>(std::ceil(crossings[i]));
      const int to = static_cast<int>(std::floor(crossings[i + 1]));
      for (int x = from; x <= to; ++x) visit(x, y);
    }
  }
  for (std::size_t i = 0; i < n; ++i) RasterLine(points[i], points[(i + 1) % n], visit);
}
