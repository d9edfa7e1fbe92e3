/*
 * Draws an epidemic curve as stacked bars over a time axis. DrawReport and DrawScreen choose the
 * area and colours, and both hand over to Draw, which places the legend, fits the plot rectangle
 * into what the captions and labels leave free, then draws the case axis, the bars and the time
 * labels. Distances follow from the text height, so one layout serves both coarse and fine
 * canvases. Labels are read at the same index as counts, so there must be at least one for each
 * bar.
 */
#include "graphics/epidemic_curve_plot.h"

#include <algorithm>

#include "graphics/graphics.h"
#include "graphics/report_chart/report_page.h"

namespace {

struct Palette {
  int text, axis, outline;
  std::vector<int> series;
};

struct Placed {
  int left, right, top, bottom;
};

// The height of the tallest stack, not of the largest single count: bars {2, 3} and {4, 0} give 5.
// Without bars it is 0.
std::int64_t Highest(const std::vector<std::vector<std::int64_t>>& counts) {
  std::int64_t high = 0;
  for (const auto& bar : counts) {
    std::int64_t sum = 0;
    for (const std::int64_t c : bar) sum += c;
    high = std::max(high, sum);
  }
  return high;
}

// Whether bar `k` of the thinned labels carries one: every `step`-th by its
// absolute number.
bool Labelled(std::int64_t index, std::int64_t step) { return ((index % step) + step) % step == 0; }

void Draw(const EpidemicCurvePlot& p, Canvas& canvas, const CanvasRect& area, const Palette& colors) {
  // A line is a quarter higher than the text and at least 1: text 16 gives 20, text 1 gives 1.
  const int text = canvas.TextHeight("M"), line = std::max(1, text * 5 / 4);
  canvas.SetTextDirection(TextDirection::Horizontal);
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  // Colours start over when the series outnumber them. The list must not be empty, since its size
  // is the divisor.
  auto series_color = [&](std::size_t s) { return colors.series[s % colors.series.size()]; };

  int top = area.y1;
  if (p.series.size() > 1) {
    int x = area.x1;
    canvas.SetColor(colors.text);
    canvas.SetTextAlign(HorizontalAlign::Left, VerticalAlign::Center);
    const int y = area.y1 + line / 2;
    if (!p.legend_head.empty()) {
      canvas.Text(x, y, p.legend_head);
      x += canvas.TextWidth(p.legend_head) + text;
    }
    for (std::size_t s = 0; s < p.series.size(); ++s) {
      canvas.SetFill(FillPattern::Solid, series_color(s));
      // A square as high as the text, centred on y: text 16 gives y - 8 to y + 7, both ends
      // counted.
      canvas.Bar(x, y - text / 2, x + std::max(1, text) - 1, y + (text - 1) / 2);
      canvas.SetColor(colors.text);
      canvas.Text(x + text * 3 / 2, y, p.series[s]);
      x += text * 3 / 2 + canvas.TextWidth(p.series[s]) + 2 * text;
    }
    top += 2 * line;
  } else {
    top += line / 2;
  }

  const std::int64_t high = Highest(p.counts);
  const std::int64_t step = EpidemicCurvePlot::CaseStep(high);
  // The top of the axis is rounded up to a whole step: 23 cases give step 5 and top 25. With no
  // cases it is still 1, so y_of does not divide by zero.
  const std::int64_t axis_top = std::max<std::int64_t>(step, (high + step - 1) / step * step);
  int numbers = 0;
  for (std::int64_t v = 0; v <= axis_top; v += step)
    numbers = std::max(numbers, canvas.TextWidth(std::to_string(v)));
  const int tick = std::max(1, text / 3);
  const int label_rows = p.sub_day ? 2 : 1;
  Placed plot;
  // From the left: a line for the upright caption, the widest number, then one tick length for the
  // gap and one for the mark.
  plot.left = area.x1 + line + numbers + 2 * tick;
  plot.right = area.x2 - (p.sub_day ? canvas.TextWidth("00:00") / 2 : 0);
  plot.top = top;
  plot.bottom = area.y2 - line * label_rows - (p.time_caption.empty() ? 0 : line) - tick;
  // On a very low canvas the rows below can use up all the height; one unit keeps the plot from
  // turning upside down.
  if (plot.bottom <= plot.top) plot.bottom = plot.top + 1;
  auto y_of = [&](std::int64_t v) {
    // y grows downwards, so counts are subtracted from the bottom: in a plot from 0 to 100 with
    // axis top 25, 10 cases lie at 60.
    return plot.bottom - static_cast<int>((plot.bottom - plot.top) * static_cast<double>(v) /
                                          static_cast<double>(axis_top));
  };

  // The case axis, with its caption reading upwards.
  canvas.SetColor(colors.axis);
  canvas.Line(plot.left, plot.top, plot.left, plot.bottom);
  canvas.SetTextAlign(HorizontalAlign::Right, VerticalAlign::Center);
  for (std::int64_t v = 0; v <= axis_top; v += step) {
    const int y = y_of(v);
    canvas.Line(plot.left - tick, y, plot.left, y);
    canvas.Text(plot.left - 2 * tick, y, std::to_string(v));
  }
  if (!p.case_caption.empty()) {
    canvas.SetTextDirection(TextDirection::Vertical);
    canvas.SetTextAlign(HorizontalAlign::Left, VerticalAlign::Center);
    canvas.Text(area.x1, (plot.top + plot.bottom) / 2, p.case_caption);
    canvas.SetTextDirection(TextDirection::Horizontal);
  }

  // The bars, side by side: bar k spans [edge(k), edge(k + 1)).
  const auto bars = static_cast<std::int64_t>(p.counts.size());
  const int span = plot.right - plot.left;
  auto edge = [&](std::int64_t k) {
    // Computed afresh from k, so rounding does not add up and neighbours share an edge: a span of
    // 100 with 3 bars gives offsets 0, 33, 66 and 100.
    return plot.left + static_cast<int>(static_cast<double>(span) * static_cast<double>(k) /
                                        static_cast<double>(std::max<std::int64_t>(1, bars)));
  };
  for (std::int64_t k = 0; k < bars; ++k) {
    // Starting one past the edge keeps a bar off its neighbour's last column and off the case
    // axis. The max leaves a bar one unit wide when bars are narrower than that.
    const int x1 = edge(k) + 1, x2 = std::max(x1, edge(k + 1));
    std::int64_t below = 0;
    const auto& bar = p.counts[static_cast<std::size_t>(k)];
    for (std::size_t s = 0; s < bar.size(); ++s) {
      if (bar[s] <= 0) continue;
      // Each series stands on those drawn before it: counts 3 and 2 cover 0 to 3 and 3 to 5. The -
      // 1 keeps it off the part below, or off the time axis.
      const int y1 = y_of(below + bar[s]), y2 = y_of(below) - 1;
      below += bar[s];
      canvas.SetFill(FillPattern::Solid, series_color(s));
      canvas.Bar(x1, y1, x2, y2);
      // An outline tells bars (and series) apart where there is room.
      if (x2 - x1 >= 3 * std::max(1, text / 8) && text > 2) {
        canvas.SetColor(colors.outline);
        canvas.Rectangle(x1, y1, x2, y2);
      }
    }
  }
  canvas.SetColor(colors.axis);
  canvas.Line(plot.left, plot.bottom, plot.right, plot.bottom);

  // The time axis's labels, as many as fit: every `each`-th bar.
  int widest = 1;
  for (const auto& l : p.labels) widest = std::max(widest, canvas.TextWidth(p.sub_day ? l.time : l.date));
  const double per_bar = static_cast<double>(span) / static_cast<double>(std::max<std::int64_t>(1, bars));
  // Goes up by one to 6, then doubles, until that many bars hold the widest label and a gap. With
  // 10 units a bar, labels of 40 and text 16, 5 bars fall short of 56, so it stops at 6.
  std::int64_t each = 1;
  while (per_bar * static_cast<double>(each) < widest + text) each = each < 6 ? each + 1 : each * 2;
  if (p.sub_day) {
    // Bars of 6 hours label every 4th with the day alone, hours by 6, 12, 24.
    static const std::int64_t kSteps[] = {1, 2, 3, 4, 6, 12, 24, 48, 96, 192, 384};
    // Takes the first entry not below each, so 5 becomes 6; a value above 384 stays as it is.
    for (const std::int64_t s : kSteps)
      if (s >= each) {
        each = s;
        break;
      }
  }
  const int label_y = plot.bottom + tick;
  // The right end of the last date written, so that none runs into it.
  int last_date_end = area.x1 - 2 * text;
  for (std::int64_t k = 0; k < bars; ++k) {
    const auto& l = p.labels[static_cast<std::size_t>(k)];
    const std::int64_t index = p.first_index + k;
    if (p.sub_day) {
      const int x = edge(k);
      // Counting from first_index keeps labels on multiples of each, whichever bar comes first:
      // with first_index 6 and each 4, bars 2 and 6 have one.
      if (Labelled(index, each)) {
        canvas.SetColor(colors.axis);
        canvas.Line(x, plot.bottom, x, plot.bottom + tick);
        canvas.SetColor(colors.text);
        canvas.SetTextAlign(HorizontalAlign::Center, VerticalAlign::Top);
        canvas.Text(x, label_y, l.time);
      }
      // The date under the first bar and under each midnight, kept on the
      // page at both ends.
      const bool day_start = l.time == "00:00" || k == 0;
      const int w = canvas.TextWidth(l.date);
      const int centre = std::clamp(x, area.x1 + w / 2, area.x2 - w / 2);
      // After a date ending at 100 with text 16, the next is written only if it starts beyond 116.
      if (day_start && centre - w / 2 > last_date_end + text) {
        canvas.SetColor(colors.text);
        canvas.SetTextAlign(HorizontalAlign::Center, VerticalAlign::Top);
        canvas.Text(centre, label_y + line, l.date);
        last_date_end = centre + w / 2;
      }
    } else if (Labelled(index, each)) {
      // Here the date belongs to the whole bar and sits under its middle; a time of day marks the
      // bar's left edge.
      const int x = (edge(k) + edge(k + 1)) / 2, half = canvas.TextWidth(l.date) / 2;
      // A date that would run off the page is left out; its neighbours tell it.
      if (x - half < area.x1 || x + half > area.x2) continue;
      canvas.SetColor(colors.axis);
      canvas.Line(x, plot.bottom, x, plot.bottom + tick);
      canvas.SetColor(colors.text);
      canvas.SetTextAlign(HorizontalAlign::Center, VerticalAlign::Top);
      canvas.Text(x, label_y, l.date);
    }
  }
  if (!p.time_caption.empty()) {
    canvas.SetColor(colors.text);
    canvas.SetTextAlign(HorizontalAlign::Center, VerticalAlign::Top);
    // This is one line above area.y2, the room set aside when plot.bottom was worked out.
    canvas.Text((plot.left + plot.right) / 2, label_y + line * label_rows, p.time_caption);
  }
}

}  // namespace

// Tries 1, 2, 5, 10, 20, 50 and so on, and takes the first of which eight reach high: 40 gives 5,
// 41 gives 10.
std::int64_t EpidemicCurvePlot::CaseStep(std::int64_t high) {
  for (std::int64_t power = 1;; power *= 10)
    for (const std::int64_t m : {1, 2, 5})
      if (high <= 8 * m * power) return m * power;
}

void EpidemicCurvePlot::DrawReport(Canvas& canvas) const {
  const ReportPage page(canvas, title, "", notes);
  Draw(*this, canvas, page.Area(),
       {ReportColors::kText, ReportColors::kAxis, ReportColors::kText,
        {std::begin(ReportColors::kSeries), std::end(ReportColors::kSeries)}});
}

void EpidemicCurvePlot::DrawScreen(Canvas& canvas) const {
  const ChartColors c = ChartColorsFor(canvas);
  const CanvasRect& view = canvas.State().viewport;
  const int text = canvas.TextHeight("M");
  // The viewport's own coordinates, with a margin of half a line.
  const CanvasRect area{text / 2, text / 2, view.x2 - view.x1 - text / 2, view.y2 - view.y1};
  std::vector<int> colours = {c.ChartBarColor};
  // With more than two colours, series take these eight in turn, and a ninth series has the first
  // again.
  if (canvas.ColorCount() > 2) colours = {Cyan, Yellow, LightRed, LightGreen, LightMagenta, LightBlue, Brown, White};
  Draw(*this, canvas, area, {c.ChartLineColor, c.ChartLineColor, c.ChartLineColor, colours});
}
