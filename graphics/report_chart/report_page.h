#pragma once
// The page of a report-style chart: a white canvas with the chart's title
// centred at the top, a subtitle under it (the confidence level, in the
// language in force) and notes at the foot; the area between is the
// charts', split into bands when a chart has several panels.

#include <span>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

// The report style's colours, indices of the 16 classic colours.
struct ReportColors {
  static constexpr int kBackground = White;
  static constexpr int kText = Black;
  static constexpr int kAxis = DarkGray;
  static constexpr int kReference = DarkGray;  // the line of no effect
  static constexpr int kMark = Blue;           // estimates, first series
  static constexpr int kSummary = Red;         // summaries, second series
  static constexpr int kFill = LightBlue;      // bars, shaded tails
  // The series of grouped bars and curves, in order.
  static constexpr int kSeries[] = {Blue, Red, Green, Brown, Magenta, Cyan, DarkGray, LightBlue, LightRed, LightGreen};
};

class ReportPage {
 public:
  // Clears `canvas` to white and writes the title, the subtitle (when not
  // empty) and the foot notes, one a line.
  ReportPage(Canvas& canvas, const std::string& title, const std::string& subtitle,
             const std::vector<std::string>& notes = {});

  // The area left for the charts, inside the page's margins.
  const CanvasRect& Area() const { return area_; }
  // One line of text in pixels.
  int Line() const { return line_; }

  // `area` cut into bands from the top, each as high as its share of
  // `weights`, `gap` pixels apart.
  static std::vector<CanvasRect> Bands(const CanvasRect& area, std::span<const int> weights, int gap);

 private:
  CanvasRect area_;
  int line_;
};
