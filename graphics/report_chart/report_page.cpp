/*
 * Sets up a chart's page and divides its space. The constructor clears the canvas, so it must run
 * before anything else is drawn; it writes the title downwards and the notes upwards and keeps
 * what lies between as the area. Bands then splits such an area by weight.
 */
#include "graphics/report_chart/report_page.h"

#include <algorithm>
#include <numeric>

ReportPage::ReportPage(Canvas& canvas, const std::string& title, const std::string& subtitle,
                       const std::vector<std::string>& notes)
    : line_(canvas.TextHeight("M") * 5 / 4) {
  canvas.SetBackground(ReportColors::kBackground);
  canvas.Clear();
  canvas.SetTextDirection(TextDirection::Horizontal);
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  canvas.SetColor(ReportColors::kText);
  const int margin = std::max(line_ / 2, canvas.Width() / 40);
  int top = std::max(line_ / 3, canvas.Height() / 50);
  canvas.SetTextAlign(HorizontalAlign::Center, VerticalAlign::Top);
  canvas.Text(canvas.Width() / 2, top, title);
  top += line_;
  if (!subtitle.empty()) {
    canvas.Text(canvas.Width() / 2, top, subtitle);
    top += line_;
  }
  int bottom = canvas.MaxY() - std::max(line_ / 3, canvas.Height() / 50);
  canvas.SetTextAlign(HorizontalAlign::Left, VerticalAlign::Bottom);
  // Written from the last note up, so that they read in order with the last at the foot.
  for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
    canvas.Text(margin, bottom, *it);
    bottom -= line_;
  }
  // The lower bound keeps the area from turning upside down when titles and notes fill a small
  // canvas.
  area_ = {margin, top + line_ / 2, canvas.MaxX() - margin, std::max(top + line_, bottom - line_ / 3)};
}

std::vector<CanvasRect> ReportPage::Bands(const CanvasRect& area, std::span<const int> weights, int gap) {
  std::vector<CanvasRect> bands;
  const int total = std::max(1, std::accumulate(weights.begin(), weights.end(), 0));
  const int room = area.y2 - area.y1 + 1 - gap * static_cast<int>(weights.size() > 0 ? weights.size() - 1 : 0);
  int top = area.y1, used = 0;
  for (const int w : weights) {
    used += w;
    // Working from the running sum keeps rounding errors from adding up. For rows 0 to 99, weights
    // 1 and 3 and a gap of 4, room is 96 and the bands are 0 to 23 and 28 to 99.
    const int bottom = area.y1 + room * used / total + gap * static_cast<int>(bands.size()) - 1;
    bands.push_back({area.x1, top, area.x2, std::max(top, bottom)});
    top = bottom + 1 + gap;
  }
  return bands;
}
