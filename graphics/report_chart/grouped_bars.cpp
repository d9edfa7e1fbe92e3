/*
 * Draws a table of values as groups of coloured bars. Draw works from the outside in: the legend
 * takes the top, the largest value sets the axis, the widest axis number sets the left edge, and
 * the width that remains is shared among the groups. The index of a series picks both its legend
 * swatch and its bars' colour, so series and the inner vectors of values must be in the same
 * order.
 */
#include "graphics/report_chart/grouped_bars.h"

#include <algorithm>
#include <cmath>

#include "graphics/report_chart/forest_panel.h"
#include "graphics/report_chart/report_page.h"
#include "graphics/report_chart/value_axis.h"

namespace {

// The colours repeat after the tenth series: the eleventh is blue again.
int SeriesColor(std::size_t s) { return ReportColors::kSeries[s % std::size(ReportColors::kSeries)]; }

// A value over its bar: whole numbers as they are, others with 2 decimals.
std::string ValueText(double v) { return FixedText(v, std::fabs(v - std::round(v)) < 1e-9 ? 0 : 2); }

}  // namespace

void GroupedBars::Draw(Canvas& canvas, const CanvasRect& area) const {
  const int text = canvas.TextHeight("M"), line = text * 5 / 4;
  canvas.SetTextDirection(TextDirection::Horizontal);
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);

  // The legend, a row of swatches along the top.
  int x = area.x1;
  canvas.SetColor(ReportColors::kText);
  canvas.SetTextAlign(HorizontalAlign::Left, VerticalAlign::Center);
  const int legendY = area.y1 + line / 2;
  if (!legendHead.empty()) {
    canvas.Text(x, legendY, legendHead);
    x += canvas.TextWidth(legendHead) + text;
  }
  for (std::size_t s = 0; s < series.size(); ++s) {
    canvas.SetFill(FillPattern::Solid, SeriesColor(s));
    canvas.Bar(x, legendY - text / 2, x + text - 1, legendY + text / 2);
    canvas.SetColor(ReportColors::kText);
    canvas.Text(x + text * 3 / 2, legendY, series[s]);
    x += text * 3 / 2 + canvas.TextWidth(series[s]) + 2 * text;
  }

  double high = 0;
  for (const auto& group : values)
    for (const double v : group) high = std::max(high, v);
  // The 8 per cent of headroom leaves space for the number over the tallest bar. If all values are
  // 0 the axis runs to 1, since a range from 0 to 0 has no length.
  ValueAxis axis = ValueAxis::Linear(0, high > 0 ? high * 1.08 : 1);
  int numbers = 0;
  for (const double t : axis.Ticks()) numbers = std::max(numbers, canvas.TextWidth(axis.TickText(t)));
  const int tick = ValueAxis::TickLength(canvas);
  const int left = area.x1 + (valueCaption.empty() ? 0 : line) + numbers + tick * 2;
  const int top = area.y1 + 2 * line;
  const int bottom = area.y2 - line - (groupCaption.empty() ? 0 : line);
  // The low end goes to the larger pixel number because y grows downwards.
  axis.Place(bottom, top);
  axis.DrawVertical(canvas, left, area.x1, valueCaption, ReportColors::kAxis);
  canvas.SetColor(ReportColors::kAxis);
  canvas.Line(left, bottom, area.x2, bottom);

  const int count = std::max<int>(1, static_cast<int>(groups.size()));
  const int width = (area.x2 - left) / count;
  const int bars = std::max<int>(1, static_cast<int>(series.size()));
  // The bars fill three quarters of a group's width and the rest separates the groups: a width of
  // 120 with 3 bars gives 30 pixels a bar and 30 between groups.
  const int bar = std::max(1, width * 3 / 4 / bars);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const int centre = left + width * static_cast<int>(g) + width / 2;
    const int first = centre - bar * bars / 2;
    // Stops at the shorter of the legend and the row of values, so a short or missing row leaves
    // empty places and its group label is still written.
    for (std::size_t s = 0; s < series.size() && g < values.size() && s < values[g].size(); ++s) {
      const int x1 = first + bar * static_cast<int>(s);
      const int y = static_cast<int>(std::lround(axis.Pixel(values[g][s])));
      canvas.SetFill(FillPattern::Solid, SeriesColor(s));
      // A value of 0 has no bar, though its number is written; the bar ends one pixel above the
      // base line so as not to cover it.
      if (y < bottom) canvas.Bar(x1, y, x1 + bar - 2, bottom - 1);
      canvas.SetColor(ReportColors::kText);
      canvas.SetTextAlign(HorizontalAlign::Center, VerticalAlign::Bottom);
      canvas.Text(x1 + (bar - 1) / 2, y - tick / 2, ValueText(values[g][s]));
    }
    canvas.SetColor(ReportColors::kText);
    canvas.SetTextAlign(HorizontalAlign::Center, VerticalAlign::Top);
    canvas.Text(centre, bottom + tick, groups[g]);
  }
  if (!groupCaption.empty()) {
    canvas.SetColor(ReportColors::kAxis);
    canvas.Text((left + area.x2) / 2, bottom + tick + line, groupCaption);
  }
}
