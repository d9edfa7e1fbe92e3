#pragma once
// A rectangle of screen cells: `a` is its top-left corner, `b` the corner
// just past its bottom-right one, so Rect(0, 0, 80, 25) covers an 80 x 25
// screen.

#include <algorithm>

#include "platform/terminal/point.h"

struct Rect {
  Point a;
  Point b;

  Rect() = default;
  Rect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
  Rect(Point pa, Point pb) : a(pa), b(pb) {}
  bool operator==(const Rect&) const = default;

  int Width() const { return b.x - a.x; }
  int Height() const { return b.y - a.y; }
  Point Size() const { return {b.x - a.x, b.y - a.y}; }
  bool Empty() const { return a.x >= b.x || a.y >= b.y; }
  bool Contains(Point p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }

  Rect& Move(int dx, int dy) {
    a += Point{dx, dy};
    b += Point{dx, dy};
    return *this;
  }
  // Grows every side by (dx, dy); negative values shrink.
  Rect& Grow(int dx, int dy) {
    a -= Point{dx, dy};
    b += Point{dx, dy};
    return *this;
  }
  Rect& Intersect(const Rect& r) {
    a = {std::max(a.x, r.a.x), std::max(a.y, r.a.y)};
    b = {std::min(b.x, r.b.x), std::min(b.y, r.b.y)};
    return *this;
  }
};
