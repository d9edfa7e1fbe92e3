/*
 * Builds a bar chart from the numbers FleissKappaReport recorded, one group with a single bar for
 * each category. The numbers are found by name, so the names here and in the report must agree.
 */
#include "comparisons/fleiss_kappa_chart.h"

#include <string>
#include <vector>

#include "comparisons/fleiss_kappa_report.h"
#include "graphics/report_chart/forest_panel.h"
#include "graphics/report_chart/grouped_bars.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "graphics/report_chart/report_page.h"
#include "ui/chart_input.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

void FleissKappaReportChart(const ChartInput& input, Canvas& canvas) {
  GroupedBars bars;
  bars.groupCaption = GetStr(kFleissCategoriesKey);
  bars.valueCaption = GetStr(kFleissShareKey);
  bars.series = {GetStr(kFleissShareKey)};
  // Without a recorded number of categories the loop adds no bars. The limit of 6 matches the
  // form's columns A to F.
  const int categories = static_cast<int>(FindNumber(input.report, "categories").value_or(0));
  for (int j = 0; j < categories && j < 6; ++j) {
    const std::string letter(1, static_cast<char>('A' + j));
    bars.groups.push_back(letter);
    // Groups and values are filled in step, so that entry j of both belongs to the same letter.
    bars.values.push_back({FindNumber(input.report, "proportion_" + letter).value_or(0)});
  }
  std::vector<std::string> notes;
  const auto kappa = FindNumber(input.report, "kappa"), z = FindNumber(input.report, "z"),
             p = FindNumber(input.report, "p_two_sided");
  // The note is written only when all three numbers are recorded.
  if (kappa && z && p)
    notes.push_back(StripTilde(GetStr(kKappaKey)) + " = " + FixedText(*kappa, 4) + ", Z = " + FixedText(*z, 2) + ", " +
                    PValueText(*p));
  const ReportPage page(canvas, input.Title(), "", notes);
  bars.Draw(canvas, page.Area());
}
