/*
 * Lays out rows of estimates as a forest plot and paints them. DrawForestPanels measures all
 * panels before it draws one, so that they share the widest label and text columns, then cuts the
 * area into bands and hands one to each panel's Draw. Draw takes the axis range from the rows,
 * places the axis between the two columns, and paints the reference line, the rows and finally the
 * axis. Colour, fill, line style and alignment stay set on the canvas between calls, so a step
 * that needs another one must set it first.
 */
#include "graphics/report_chart/forest_panel.h"

#include <algorithm>
#include <cmath>

#include "graphics/report_chart/report_page.h"
#include "ui/conversions.h"

namespace {

// A whisker's end: a short upright line, or an arrow head pointing out
// when the limit lies beyond the axis.
void WhiskerEnd(Canvas& canvas, int x, int y, int half, bool beyond, int direction) {
  if (!beyond) {
    canvas.Line(x, y - half, x, y + half);
    return;
  }
  // The base of the head stands at x and its tip lies outside the axis: with half = 4 and
  // direction = 1 at x = 300, the tip is at 308.
  const CanvasPoint head[] = {{x + direction * half * 2, y}, {x, y - half}, {x, y + half}};
  canvas.FillPolygon(head);
}

}  // namespace

void FillDisc(Canvas& canvas, int x, int y, int radius) {
  // A polygon of 16 corners: round at every size a mark is drawn.
  std::vector<CanvasPoint> corners;
  for (int i = 0; i < 16; ++i) {
    const double a = 2 * 3.14159265358979323846 * i / 16;
    corners.push_back({x + static_cast<int>(std::lround(radius * std::cos(a))),
                       y + static_cast<int>(std::lround(radius * std::sin(a)))});
  }
  canvas.FillPolygon(corners);
}

std::string FixedText(double v, int decimals) {
  // The language's decimal mark, as the report's numbers have it.
  std::string s = RealToStr(v, 0, decimals);
  // A small negative number must not read as minus zero: "-0.00", from -0.004 with 2 decimals,
  // holds nothing but a sign, zeros and the mark, so the sign is erased and "0.00" remains.
  if (s == "-0" || s.find_first_not_of("-0.,") == std::string::npos) s.erase(0, s[0] == '-' ? 1 : 0);
  return s;
}

std::string EstimateText(std::optional<double> value, std::optional<double> lower, std::optional<double> upper,
                         int decimals, const std::string& unit) {
  if (!value) return "—";
  std::string out = FixedText(*value, decimals) + unit;
  // Limits are written as a pair; one without the other is left out.
  if (lower && upper)
    out += " (" + FixedText(*lower, decimals) + unit + LimitsSeparator() + FixedText(*upper, decimals) + unit + ")";
  return out;
}

ValueAxis ForestPanel::Axis() const {
  double low = HUGE_VAL, high = -HUGE_VAL;
  auto take = [&](std::optional<double> v) {
    // Numbers with no place on the axis must not stretch its range: missing or infinite ones, NaN,
    // and on a logarithmic axis zero and below. Draw shows such a value as an arrow instead.
    if (!v || !std::isfinite(*v) || (logScale && !(*v > 0))) return;
    low = std::min(low, *v);
    high = std::max(high, *v);
  };
  for (const ForestRow& row : rows) {
    take(row.value);
    take(row.lower);
    take(row.upper);
    // A bar's length is read from its origin, so the origin has to be in range; the other marks do
    // not use it.
    if (row.mark == ForestRow::Mark::Bar) take(origin);
  }
  take(reference);
  // With no usable number low is still above high, and the range collapses to the point of no
  // effect.
  if (low > high) low = high = logScale ? 1 : 0;
  return logScale ? ValueAxis::Log(low, high) : ValueAxis::Linear(low, high);
}

int ForestPanel::LabelWidth(const Canvas& canvas) const {
  int width = 0;
  for (const ForestRow& row : rows) width = std::max(width, canvas.TextWidth(row.label));
  return width + canvas.TextHeight("M");
}

// From the plot's right end to the texts: more than a mark's half width, so
// a mark at the axis's end stays clear of its text.
int ForestPanel::TextGap(const Canvas& canvas) { return canvas.TextHeight("M") * 3 / 2; }

int ForestPanel::TextWidth(const Canvas& canvas) const {
  int width = canvas.TextWidth(textHead);
  for (const ForestRow& row : rows) width = std::max(width, canvas.TextWidth(row.text));
  return width + TextGap(canvas);
}

void ForestPanel::Draw(Canvas& canvas, const CanvasRect& area, int labelWidth, int textWidth) const {
  const int text = canvas.TextHeight("M"), line = text * 5 / 4;
  const int left = area.x1 + std::max(labelWidth, LabelWidth(canvas));
  // The plot keeps a width of at least four text heights, even if the text column is then pushed
  // past the right edge of the area.
  const int right = std::max(left + 4 * text, area.x2 - std::max(textWidth, TextWidth(canvas)));
  ValueAxis axis = Axis();
  axis.Place(left, right);

  canvas.SetTextDirection(TextDirection::Horizontal);
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  canvas.SetColor(ReportColors::kText);
  // Under the rows: the axis's ticks and numbers, its caption and the note.
  const int tick = ValueAxis::TickLength(canvas);
  const int under = tick * 3 / 2 + text + (caption.empty() ? 0 : tick / 2 + text) + (note.empty() ? 0 : line);
  const int heads = heading.empty() && textHead.empty() ? 0 : line;
  const int count = std::max<int>(1, static_cast<int>(rows.size()));
  // With a text height of 16 a line is 20, so three rows in 300 free pixels would get 100 each but
  // are held to 60. The lower bound of 1 keeps the height positive in an area that is too small.
  const int rowHeight = std::max(1, std::min((area.y2 - under - area.y1 - heads) / count, 3 * line));
  // Half of the height left over goes above the panel: 60 of the 120 spare pixels in that example.
  int top = area.y1 + std::max(0, area.y2 - under - area.y1 - heads - rowHeight * count) / 2;
  if (heads > 0) {
    canvas.SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
    canvas.Text(area.x1, top, heading);
    canvas.Text(right + TextGap(canvas), top, textHead);
    top += heads;
  }
  // Rows at most three lines high each, the axis right under them; what
  // they leave of the area is shared above and below the panel.
  const int rowsTop = top;
  const int axisY = rowsTop + rowHeight * count;

  if (reference && axis.Contains(*reference)) {
    const int x = static_cast<int>(std::lround(axis.Pixel(*reference)));
    canvas.SetColor(ReportColors::kReference);
    canvas.SetLine(LineStyle::Dotted, LineThickness::Normal);
    canvas.Line(x, rowsTop, x, axisY);
    canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  }

  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ForestRow& row = rows[i];
    const int y = rowsTop + rowHeight * static_cast<int>(i) + rowHeight / 2;
    const bool summary = row.mark == ForestRow::Mark::Diamond;
    const int color = summary ? ReportColors::kSummary : ReportColors::kMark;
    if (row.ruleAbove) {
      canvas.SetColor(LightGray);
      canvas.Line(area.x1, y - rowHeight / 2, area.x2, y - rowHeight / 2);
    }
    canvas.SetColor(ReportColors::kText);
    canvas.SetTextAlign(HorizontalAlign::Left, VerticalAlign::Center);
    canvas.Text(area.x1, y, row.label);
    canvas.Text(right + TextGap(canvas), y, row.text);
    // A row without a value keeps its label and text but gets no mark.
    if (!row.value) continue;
    // Half the height of a mark: two fifths of the row, at most one text height, so that
    // neighbouring rows do not touch.
    const int half = std::max(2, std::min(rowHeight * 2 / 5, text));
    const int x = axis.ClampedPixel(*row.value);
    if (row.mark == ForestRow::Mark::Bar) {
      canvas.SetFill(FillPattern::Solid, ReportColors::kFill);
      canvas.Bar(axis.ClampedPixel(origin), y - half, x, y + half);
    }
    // A diamond shows its limits by its own width, and a value off the axis gets an arrow, so
    // neither has a whisker. The whisker is painted before the mark, which covers its middle; over
    // a bar it takes the text colour to stand out from the fill.
    const bool limits = row.lower && row.upper && row.mark != ForestRow::Mark::Diamond && axis.Contains(*row.value);
    if (limits) {
      const int lo = axis.ClampedPixel(*row.lower), hi = axis.ClampedPixel(*row.upper);
      canvas.SetColor(row.mark == ForestRow::Mark::Bar ? ReportColors::kText : color);
      canvas.SetFill(FillPattern::Solid, row.mark == ForestRow::Mark::Bar ? ReportColors::kText : color);
      canvas.Line(lo, y, hi, y);
      WhiskerEnd(canvas, lo, y, half / 2, !axis.Contains(*row.lower), -1);
      WhiskerEnd(canvas, hi, y, half / 2, !axis.Contains(*row.upper), 1);
    }
    // Set again here because the whisker of a bar changes the fill to the text colour.
    canvas.SetFill(FillPattern::Solid, color);
    if (!axis.Contains(*row.value)) {
      // A value the axis cannot show (a ratio of 0 on a logarithmic axis):
      // an arrow at the end it lies beyond, never a mark at the end itself.
      const bool below = axis.Pixel(*row.value) < (left + right) / 2.0;
      WhiskerEnd(canvas, below ? left : right, y, half / 2, true, below ? -1 : 1);
      continue;
    }
    switch (row.mark) {
      case ForestRow::Mark::Square: {
        // The root makes the area, not the side, follow the weight: size 0.25 with half = 16 gives
        // a side of 8, a quarter of the full square. A weight of 0 still shows as a small square.
        const int side = std::max(2, static_cast<int>(std::lround(half * std::sqrt(std::clamp(row.size, 0.0, 1.0)))));
        canvas.Bar(x - side, y - side, x + side, y + side);
        break;
      }
      case ForestRow::Mark::Diamond: {
        // A missing limit is replaced by the half height, so the diamond keeps a visible width.
        const int lo = row.lower ? axis.ClampedPixel(*row.lower) : x - half;
        const int hi = row.upper ? axis.ClampedPixel(*row.upper) : x + half;
        const CanvasPoint diamond[] = {{lo, y}, {x, y - half}, {hi, y}, {x, y + half}};
        canvas.FillPolygon(diamond);
        break;
      }
      case ForestRow::Mark::Dot:
        FillDisc(canvas, x, y, std::max(2, half / 2));
        break;
      case ForestRow::Mark::Bar:
        break;
    }
  }
  const int below = axis.DrawHorizontal(canvas, axisY, caption, ReportColors::kAxis);
  if (!note.empty()) {
    canvas.SetColor(ReportColors::kText);
    canvas.SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
    canvas.Text(area.x1, below + tick / 2, note);
  }
}

void DrawForestPanels(Canvas& canvas, const CanvasRect& area, const std::vector<ForestPanel>& panels) {
  std::vector<int> weights;
  int labels = 0, texts = 0;
  for (const ForestPanel& p : panels) {
    // A band's weight is its rows plus 3 for heading and axis, plus 1 for a note: two rows with a
    // note weigh 6.
    weights.push_back(static_cast<int>(p.rows.size()) + 3 + (p.note.empty() ? 0 : 1));
    labels = std::max(labels, p.LabelWidth(canvas));
    texts = std::max(texts, p.TextWidth(canvas));
  }
  // Bands returns one rectangle per weight in the same order, so bands[i] belongs to panels[i].
  const std::vector<CanvasRect> bands = ReportPage::Bands(area, weights, canvas.TextHeight("M"));
  for (std::size_t i = 0; i < panels.size(); ++i) panels[i].Draw(canvas, bands[i], labels, texts);
}
