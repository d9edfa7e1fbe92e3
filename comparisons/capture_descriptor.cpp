#include "comparisons/capture_descriptor.h"

#include <string>

#include "comparisons/agreement_report_chart.h"
#include "comparisons/capture_chart.h"
#include "comparisons/capture_report.h"
#include "ui/language_strings.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kNumberStrataKey = 495;                // "Number of strata"
constexpr int kCaptureRecaptureTwoSourcesKey = 557;  // "Capture-recapture, two sources"
constexpr int kCaptureStrataHeadKey = 558;           // "Stratum Source 1 Source 2  Both"
constexpr int kCaptureRecaptureKey = 576;            // "C~a~pture-recapture"

}  // namespace

AnalysisDescriptor CaptureDescriptor() {
  AnalysisDescriptor d;
  d.name = "capture";
  d.summary = "two-source capture-recapture in 1 to 10 strata: Chapman's estimate, completeness";
  d.command = cmCaptureRecapture;
  d.menu_text_key = kCaptureRecaptureKey;
  d.help_context = hcCaptureRecapture;
  d.title = [] { return GetStr(kCaptureRecaptureTwoSourcesKey); };
  FormSpec& f = d.form;
  f.layout = FormLayout::Rows;
  // Stratum I's row is window line I + 1; its label "# I" at column 2. The
  // window is strata + 11 lines high, and 16 for up to 4 strata.
  f.row_fields = {
      {"n1", "found by source 1", 0, "", "######", 0, 999999, true, 7, 2, 2, 0},
      {"n2", "found by source 2", 0, "", "######", 0, 999999, true, 16, 2, 0, 0},
      {"m", "found by both sources", 0, "", "######", 0, 999999, true, 25, 2, 0, 0},
  };
  f.min_rows = 1;
  f.max_rows = 10;
  f.count_title_key = kNumberStrataKey;
  f.count_radio_y = 3;
  f.texts = {{1, 1, [] { return GetStr(kCaptureStrataHeadKey); }, 0}};
  f.width = 78;
  f.height = 21;
  f.min_height = 16;
  f.output_y = 13;
  d.compute = CaptureReport;
  d.chart = DrawCaptureChart;
  d.report_chart = CaptureReportChart;
  d.chart_slots = CaptureChartSlots();
  for (int i = 1; i <= 10; ++i) {
    const std::string n = std::to_string(i);
    const int slot = kCaptureFirstStratumSlot + 3 * (i - 1);
    d.chart_slots.push_back({"estimate_" + n, slot});
    d.chart_slots.push_back({"estimate_lower_" + n, slot + 1});
    d.chart_slots.push_back({"estimate_upper_" + n, slot + 2});
  }
  return d;
}
