/*
 * Binds the capture-recapture command to a form with one row per stratum, to CaptureReport and to
 * the chart drawn from that report's graph texts. The report reads n1, n2 and m by position, so
 * the order of the row fields has to stay.
 */
#include "comparisons/capture_analysis.h"

#include "comparisons/capture_chart.h"
#include "comparisons/capture_report.h"
#include "platform/commands.h"
#include "ui/language_strings.h"

AnalysisDescriptor CaptureAnalysis() {
  AnalysisDescriptor d;
  d.name = "capture";
  d.summary = "two-source capture-recapture in 1 to 10 strata: Chapman's estimate, completeness";
  d.command = cmCaptureRecapture;
  d.help_context = 66;
  // Looked up on each call, not when the descriptor is built.
  d.title = [] { return GetStr(557); };
  FormSpec& f = d.form;
  f.layout = FormLayout::Rows;
  // Stratum I's row is window line I + 1; its label "# I" at column 2.
  f.row_fields = {
      {"n1", "found by source 1", 0, "", "######", 0, 999999, true, 7, 2, 2, 0},
      {"n2", "found by source 2", 0, "", "######", 0, 999999, true, 16, 2, 0, 0},
      {"m", "found by both sources", 0, "", "######", 0, 999999, true, 25, 2, 0, 0},
  };
  f.min_rows = 1;
  f.max_rows = 10;
  f.count_title_key = 495;
  f.width = 78;
  f.height = 21;
  d.compute = CaptureReport;
  d.chart = DrawCaptureChart;
  return d;
}
