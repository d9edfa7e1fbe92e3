#pragma once
// Grouped bars in the report style (the r x c table): one group of bars per
// row of the table along the horizontal axis, one bar per column in the
// series' colours, each bar's value written over it, a numbered vertical
// axis from 0, captions on both axes and a legend of the series.

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

struct GroupedBars {
  std::vector<std::string> groups;          // under each group of bars
  std::vector<std::string> series;          // in the legend
  std::vector<std::vector<double>> values;  // values[group][series], each >= 0
  std::string groupCaption;                 // under the group labels
  std::string valueCaption;                 // along the vertical axis
  std::string legendHead;                   // before the legend's entries

  void Draw(Canvas& canvas, const CanvasRect& area) const;
};
