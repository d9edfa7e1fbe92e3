#pragma once
// A numbered axis of the report style: a linear or a logarithmic scale over
// a range widened to round ends, its ticks and their numbers. A linear axis
// steps by 1, 2 or 5 times a power of ten, five to ten steps end to end; a
// logarithmic one (ratios) has ticks at 0.1, 0.2, 0.5, 1, 2, 5, 10, ... as
// its range needs, only at the powers of ten when it spans more than three
// of them.

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

class ValueAxis {
 public:
  // The values a logarithmic axis can show; limits beyond them run off its
  // ends (a ratio's upper limit of 10^9 is not a reason to lose the rest).
  static constexpr double kLogFloor = 1e-4, kLogCeiling = 1e4;

  // An axis over at least [low, high]; on a Log axis values <= 0 are left
  // out of the range. A range of one value is widened around it.
  static ValueAxis Linear(double low, double high);
  static ValueAxis Log(double low, double high);

  bool IsLog() const { return log_; }
  double Low() const { return low_; }
  double High() const { return high_; }
  const std::vector<double>& Ticks() const { return ticks_; }
  // A tick's number: as many decimals as the step needs ("0.5", "25", "1").
  std::string TickText(double v) const;

  // Puts Low() at pixel `from` and High() at pixel `to` (either way round).
  void Place(int from, int to);
  // The pixel of `v`, not clamped; on a Log axis v <= 0 lies far before Low().
  double Pixel(double v) const;
  // The pixel of `v` kept within the axis's ends.
  int ClampedPixel(double v) const;
  bool Contains(double v) const;

  // Along row `y` from Low() to High(): the line, ticks below it, their
  // numbers under the ticks and `caption` centred under the numbers, all in
  // `color`. Returns the row under the caption.
  int DrawHorizontal(Canvas& canvas, int y, const std::string& caption, int color) const;
  // Down column `x`, High() at the top: the line, ticks to its left, their
  // numbers left of the ticks, and `caption` reading upwards left of them,
  // with its left edge at `captionX`.
  void DrawVertical(Canvas& canvas, int x, int captionX, const std::string& caption, int color) const;

  // Tick length in pixels on `canvas`.
  static int TickLength(const Canvas& canvas);

 private:
  ValueAxis() = default;
  double Position(double v) const;  // 0 at Low(), 1 at High()

  bool log_ = false;
  double low_ = 0, high_ = 1, step_ = 1;
  std::vector<double> ticks_;
  int from_ = 0, to_ = 1;
};
