#pragma once
// The epidemic curve as a chart: one bar per interval of onset, side by
// side without gaps, each the height of its cases, stacked by series in
// their colours when there are several (with a legend); the time axis
// labelled with dates, and with hours under a day; the case axis from 0
// in whole numbers. The same drawing serves the report style (a white
// page with the title and the notes) and the chart screen (its frame, its
// colours).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

struct EpidemicCurvePlot {
  // What each bar's start reads as: its date ("2026-06-13"), and its time
  // ("14:00") when the interval is under a day, else empty.
  struct BarLabel {
    std::string date, time;
  };
  std::vector<BarLabel> labels;                  // one per bar
  std::vector<std::vector<std::int64_t>> counts;  // counts[bar][series]
  // The absolute number of the first bar (its start over the interval), so
  // that thinned labels fall on round times (every 6th hour at 00, 06, ...).
  std::int64_t first_index = 0;
  bool sub_day = false;              // labels at the bars' edges, with their times
  std::vector<std::string> series;   // named in a legend when more than one
  std::string title;
  std::string time_caption;          // under the time axis
  std::string case_caption;          // along the case axis: "Cases"
  std::string legend_head;           // before the legend's entries
  std::vector<std::string> notes;    // the report's foot notes

  // The report style: the whole page.
  void DrawReport(Canvas& canvas) const;
  // On the chart screen, on a canvas prepared by BeginChart.
  void DrawScreen(Canvas& canvas) const;

  // The case axis's step for a highest bar of `high` cases: 1, 2 or 5
  // times a power of ten, whole, at most 8 steps to the top.
  static std::int64_t CaseStep(std::int64_t high);
};
