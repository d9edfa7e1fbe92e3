/*
 * Builds a numbered axis, linear or logarithmic, and draws it on a canvas. Linear and Log widen
 * the given range to round ends and fix the ticks; Place then ties those ends to two pixels, and
 * the drawing and pixel methods read what both steps stored. Position turns a value into a
 * fraction of the axis, and Pixel, ClampedPixel and Contains all build on it. Place has to come
 * before any pixel or drawing call, since until then the axis is one pixel long.
 */
#include "graphics/report_chart/value_axis.h"

#include <algorithm>
#include <cmath>

#include "ui/conversions.h"

namespace {

// 1, 2 or 5 times a power of ten, the smallest at least `raw`.
double NiceStep(double raw) {
  // A raw step of 0.03 has the power 0.01: 0.01 and 0.02 are too small, so 0.05 is taken. The
  // slack of 1e-9 keeps a raw step that is already round from jumping to the next one through
  // rounding.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw * (1 - 1e-9)) return m * power;
  return 10 * power;
}

}  // namespace

ValueAxis ValueAxis::Linear(double low, double high) {
  ValueAxis axis;
  if (!std::isfinite(low) || !std::isfinite(high)) low = 0, high = 1;
  if (low > high) std::swap(low, high);
  // A range without width would give a step of 0 and a division by it below. Two limits of 4
  // become 2 to 6, two of 0 become -1 to 1.
  if (high - low < 1e-12 * std::max(1.0, std::fabs(high))) {
    const double pad = low == 0 ? 1 : std::fabs(low) / 2;
    low -= pad, high += pad;
  }
  // Limits of 0 and 37 give 4.625 here, hence a step of 5, ends 0 and 40 and nine ticks.
  axis.step_ = NiceStep((high - low) / 8);
  // The slack keeps an end that already lies on a step from moving out by a whole step through
  // rounding.
  axis.low_ = std::floor(low / axis.step_ + 1e-9) * axis.step_;
  axis.high_ = std::ceil(high / axis.step_ - 1e-9) * axis.step_;
  const int steps = static_cast<int>(std::lround((axis.high_ - axis.low_) / axis.step_));
  for (int i = 0; i <= steps; ++i) {
    // Multiplying from the low end, not adding up steps, keeps rounding errors from piling up
    // along the ticks.
    const double v = axis.low_ + i * axis.step_;
    axis.ticks_.push_back(std::fabs(v) < axis.step_ * 1e-9 ? 0.0 : v);
  }
  return axis;
}

ValueAxis ValueAxis::Log(double low, double high) {
  ValueAxis axis;
  axis.log_ = true;
  if (low > high) std::swap(low, high);
  // Written as a negation so that NaN is caught too. Log(0, 5) goes on as the single value 5.
  if (!(high > 0)) high = 1;
  if (!(low > 0)) low = high;
  low = std::clamp(low, kLogFloor, kLogCeiling);
  high = std::clamp(high, kLogFloor, kLogCeiling);
  // The 1-2-5 ladder around the range, one rung beyond each end when the
  // range falls between rungs.
  std::vector<double> ladder;
  for (int e = -4; e <= 4; ++e)
    for (const double m : {1.0, 2.0, 5.0}) ladder.push_back(m * std::pow(10.0, e));
  // For 0.7 to 3.4 this ends at the rungs 0.5 and 5, with ticks at 0.5, 1, 2 and 5.
  auto below = std::upper_bound(ladder.begin(), ladder.end(), low * (1 + 1e-9));
  auto above = std::lower_bound(ladder.begin(), ladder.end(), high * (1 - 1e-9));
  if (below != ladder.begin()) --below;
  if (above == ladder.end()) --above;
  // A single value on a rung takes a neighbour on each side: 5 gives an axis from 2 to 10. With
  // equal ends Position would divide by zero.
  if (below == above) {
    if (above + 1 != ladder.end()) ++above;
    if (below != ladder.begin()) --below;
  }
  axis.low_ = *below;
  axis.high_ = *above;
  const bool decades = std::log10(axis.high_ / axis.low_) > 3;
  for (auto it = below; it <= above; ++it) {
    const double mantissa = *it / std::pow(10.0, std::floor(std::log10(*it) + 1e-9));
    // The two ends keep their ticks even when they are no powers of ten: 0.002 to 500 is numbered
    // 0.002, 0.01, 0.1, 1, 10, 100, 500.
    if (!decades || std::fabs(mantissa - 1) < 1e-9 || it == below || it == above) axis.ticks_.push_back(*it);
  }
  return axis;
}

std::string ValueAxis::TickText(double v) const {
  int decimals = 0;
  if (log_) {
    // Each tick has its own decimals here, 0.002 three and 0.5 one, while a linear axis gives all
    // its ticks those of the step.
    if (v < 1) decimals = static_cast<int>(std::ceil(-std::log10(v) - 1e-9));
  } else {
    decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step_) - 1e-9)));
  }
  // The language's decimal mark, as the report's numbers have it.
  return RealToStr(v, 0, decimals);
}

void ValueAxis::Place(int from, int to) {
  from_ = from;
  to_ = to;
}

double ValueAxis::Position(double v) const {
  if (log_) {
    if (!(v > 0)) return -1e6;
    return (std::log(v) - std::log(low_)) / (std::log(high_) - std::log(low_));
  }
  return (v - low_) / (high_ - low_);
}

double ValueAxis::Pixel(double v) const {
  // The bound keeps an infinite value at a finite pixel, which callers can still round to an
  // integer.
  const double p = std::clamp(Position(v), -1e6, 1e6);
  return from_ + p * (to_ - from_);
}

int ValueAxis::ClampedPixel(double v) const {
  // The ends are put in order first because Place may run from a larger pixel to a smaller one.
  return static_cast<int>(std::lround(std::clamp(Pixel(v), 1.0 * std::min(from_, to_), 1.0 * std::max(from_, to_))));
}

bool ValueAxis::Contains(double v) const {
  const double p = Position(v);
  return p >= -1e-9 && p <= 1 + 1e-9;
}

int ValueAxis::TickLength(const Canvas& canvas) { return std::max(2, canvas.TextHeight("M") / 3); }

int ValueAxis::DrawHorizontal(Canvas& canvas, int y, const std::string& caption, int color) const {
  const int tick = TickLength(canvas), text = canvas.TextHeight("M");
  canvas.SetColor(color);
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  canvas.Line(from_, y, to_, y);
  canvas.SetTextAlign(HorizontalAlign::Center, VerticalAlign::Top);
  for (const double v : ticks_) {
    const int x = static_cast<int>(std::lround(Pixel(v)));
    canvas.Line(x, y, x, y + tick);
    canvas.Text(x, y + tick + tick / 2, TickText(v));
  }
  // Follows the heights used in drawing: with a text height of 12 the tick is 4, the numbers end
  // at y + 18, the caption starts at y + 20 and y + 32 is returned.
  int below = y + tick + tick / 2 + text;
  if (!caption.empty()) {
    canvas.Text((from_ + to_) / 2, below + tick / 2, caption);
    below += tick / 2 + text;
  }
  return below;
}

void ValueAxis::DrawVertical(Canvas& canvas, int x, int captionX, const std::string& caption, int color) const {
  const int tick = TickLength(canvas);
  canvas.SetColor(color);
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  // The high end is at the top only if Place was given the bottom row first.
  canvas.Line(x, from_, x, to_);
  canvas.SetTextAlign(HorizontalAlign::Right, VerticalAlign::Center);
  for (const double v : ticks_) {
    const int y = static_cast<int>(std::lround(Pixel(v)));
    canvas.Line(x - tick, y, x, y);
    canvas.Text(x - tick - tick / 2, y, TickText(v));
  }
  if (caption.empty()) return;
  canvas.SetTextDirection(TextDirection::Vertical);
  canvas.SetTextAlign(HorizontalAlign::Left, VerticalAlign::Center);
  canvas.Text(captionX, (from_ + to_) / 2, caption);
  // The direction stays set on the canvas, so it is put back for the texts drawn after the axis.
  canvas.SetTextDirection(TextDirection::Horizontal);
}
