/*
 * Draws curves, dots, shaded areas, markers and highlights on two linear axes inside a given
 * rectangle. The range of the finite data fixes the axes, their number texts fix the margins, and
 * only then can the axes be placed and values turned into pixels. What is drawn later lies on top:
 * shades, series, markers, highlights, axes, and the legend last.
 */
#include "graphics/report_chart/curve_plot.h"

#include <algorithm>
#include <cmath>

#include "graphics/report_chart/forest_panel.h"
#include "graphics/report_chart/report_page.h"
#include "graphics/report_chart/value_axis.h"

void CurvePlot::Draw(Canvas& canvas, const CanvasRect& area) const {
  // The range starts inverted, so the first finite point sets both ends, and x0 > x1 afterwards
  // means that nothing was taken.
  double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
  auto take = [&](const CurvePoint& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  };
  for (const CurveSeries& s : series)
    for (const CurvePoint& p : s.points) take(p);
  for (const CurveShade& s : shades)
    for (const CurvePoint& p : s.top) take(p);
  for (const auto& [p, label] : highlights) take(p);
  // A marker should widen only the x range, so it repeats the y minimum already found. If the y
  // range is still empty or a single value, 0 is taken in: points all at y = 5 with a marker give
  // 0 to 5.
  for (const CurveMarker& m : markers) take({m.x, y0 < y1 ? y0 : 0});
  if (x0 > x1) x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  // Each given limit replaces its own end; the other end still comes from the data.
  ValueAxis xAxis = ValueAxis::Linear(xLow.value_or(x0), xHigh.value_or(x1));
  ValueAxis yAxis = ValueAxis::Linear(yLow.value_or(y0), yHigh.value_or(y1));

  const int text = canvas.TextHeight("M"), line = text * 5 / 4;
  const int tick = ValueAxis::TickLength(canvas);
  int numbers = 0;
  // The widest number on the y axis decides the left margin, so the ticks are needed before the
  // axis is placed.
  for (const double t : yAxis.Ticks()) numbers = std::max(numbers, canvas.TextWidth(yAxis.TickText(t)));
  const int left = area.x1 + (yCaption.empty() ? 0 : line) + numbers + tick * 2;
  const int right = area.x2 - canvas.TextWidth(xAxis.TickText(xAxis.High())) / 2;
  const int top = area.y1 + line;
  const int bottom = area.y2 - tick * 2 - text - (xCaption.empty() ? 0 : line);
  xAxis.Place(left, right);
  // The low end goes to the bottom row, so larger values lie higher although pixel rows count
  // downwards.
  yAxis.Place(bottom, top);
  auto px = [&](double x) { return static_cast<int>(std::lround(xAxis.Pixel(x))); };
  auto py = [&](double y) { return static_cast<int>(std::lround(yAxis.Pixel(y))); };
  const double base = yAxis.Contains(0) ? 0 : yAxis.Low();

  for (const CurveShade& s : shades) {
    // Fewer than two points enclose no area. Otherwise the outline rises from the base under the
    // first point, follows the top and drops to the base under the last, so the points should be
    // in x order.
    if (s.top.size() < 2) continue;
    std::vector<CanvasPoint> polygon;
    polygon.push_back({px(s.top.front().x), py(base)});
    for (const CurvePoint& p : s.top) polygon.push_back({px(p.x), py(std::clamp(p.y, yAxis.Low(), yAxis.High()))});
    polygon.push_back({px(s.top.back().x), py(base)});
    canvas.SetFill(FillPattern::Solid, s.color);
    canvas.FillPolygon(polygon);
  }
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  for (const CurveSeries& s : series) {
    canvas.SetColor(s.color);
    canvas.SetFill(FillPattern::Solid, s.color);
    std::vector<CanvasPoint> points;
    for (const CurvePoint& p : s.points)
      if (std::isfinite(p.y)) points.push_back({px(p.x), py(std::clamp(p.y, yAxis.Low(), yAxis.High()))});
    if (s.joined) {
      canvas.Polyline(points);
    } else {
      for (const CanvasPoint& p : points) FillDisc(canvas, p.x, p.y, std::max(2, text / 3));
    }
  }
  for (const CurveMarker& m : markers) {
    canvas.SetColor(m.color);
    canvas.Line(px(m.x), top, px(m.x), bottom);
    canvas.SetTextAlign(HorizontalAlign::Center, VerticalAlign::Bottom);
    canvas.Text(px(m.x), top - tick / 2, m.label);
  }
  for (const auto& [p, label] : highlights) {
    canvas.SetColor(ReportColors::kSummary);
    canvas.SetFill(FillPattern::Solid, ReportColors::kSummary);
    FillDisc(canvas, px(p.x), py(p.y), std::max(3, text / 2));
    canvas.SetTextAlign(HorizontalAlign::Left, VerticalAlign::Bottom);
    canvas.Text(px(p.x) + text / 2, py(p.y) - text / 3, label);
  }
  yAxis.DrawVertical(canvas, left, area.x1, yCaption, ReportColors::kAxis);
  // The returned row is where the caption goes; it is passed empty here and written below, centred
  // between the plot's sides.
  const int below = xAxis.DrawHorizontal(canvas, bottom, "", ReportColors::kAxis);
  if (!xCaption.empty()) {
    canvas.SetColor(ReportColors::kAxis);
    canvas.SetTextAlign(HorizontalAlign::Center, VerticalAlign::Top);
    canvas.Text((left + right) / 2, below, xCaption);
  }
  // The legend, top right: a short line in each series' colour and its name.
  int y = top + text;
  for (std::size_t i = 0; i < legend.size() && i < series.size(); ++i, y += line) {
    // Names end at a common right edge, one text height inside the plot. With right = 600, text =
    // 16 and a name 80 wide, the name starts at 504 and its line runs from 472 to 496.
    const int end = right - canvas.TextWidth(legend[i]) - text;
    canvas.SetColor(series[i].color);
    canvas.SetFill(FillPattern::Solid, series[i].color);
    if (series[i].joined)
      canvas.Line(end - 2 * text, y, end - text / 2, y);
    else
      FillDisc(canvas, end - text, y, std::max(2, text / 3));
    canvas.SetColor(ReportColors::kText);
    canvas.SetTextAlign(HorizontalAlign::Left, VerticalAlign::Center);
    canvas.Text(end, y, legend[i]);
  }
}
