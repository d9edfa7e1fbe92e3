/*
 * Draws the chart of an r x c table purely from the texts that RxCReport stored in the graph
 * slots, recomputing no statistic. Slots left empty decide which texts appear, and the headings
 * are drawn even when the stored table size rules out the bars.
 */
#include "comparisons/rxc_chart.h"

#include <algorithm>
#include <vector>

#include "comparisons/rxc_report.h"
#include "graphics/graphics.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kChiSquareYatesCorrectedKey = 195;  // "Chi-square, Yates corrected: "
constexpr int kChiSquareTestRKey = 198;           // "Chi-square test, r x c table"

// The result line: "Chi² 4.76  Degrees of freedom 1  Probability 0.029096",
// or the Yates-corrected statistic and its probability.
std::string ResultLine(const GraphText& graph) {
  // RxCReport fills this slot only when the chi-square was tested; otherwise the result line is
  // empty.
  if (graph[kSlotChiSquare].empty()) return {};
  auto trimmed = [&](int slot) {
    const std::string& t = graph[slot];
    // A text of blanks alone gives npos, which min cuts to the length so that substr returns an
    // empty string instead of throwing.
    return t.substr(std::min(t.find_first_not_of(' '), t.size()));
  };
  // The degrees of freedom are stored only with an uncorrected statistic, so only that form prints
  // them.
  std::string line = graph[kSlotCorrected].empty() ? "Chi² " + trimmed(kSlotChiSquare) + "  " +
                                                         StripTilde(GetStr(kDegreesFreedomKey)) + " " + trimmed(kSlotDf)
                                                   : GetStr(kChiSquareYatesCorrectedKey) + trimmed(kSlotChiSquare);
  return line + "  " + GetStr(kProbabilityKey) + " " + trimmed(kSlotP);
}

}  // namespace

void RxCChart(const GraphText& graph, Canvas& canvas) {
  const ChartColors colors = ChartColorsFor(canvas);
  canvas.SetColor(colors.ChartLineColor);
  ScaledText(canvas, 750, 10, HorizontalAlign::Center, VerticalAlign::Top, GetStr(kChiSquareTestRKey));
  ScaledText(canvas, 750, 50, HorizontalAlign::Center, VerticalAlign::Top, ResultLine(graph));
  if (!graph[kSlotSmallPercent].empty())
    ScaledText(canvas, 750, 90, HorizontalAlign::Center, VerticalAlign::Top,
               graph[kSlotSmallPercent] + GetStr(kPercentCellsHaveExpectedKey));

  const auto rows = graph.Number(kSlotRows), cols = graph.Number(kSlotCols);
  if (!rows || !cols || *rows < 1 || *cols < 1 || *rows > 6 || *cols > 6) return;
  const int r = static_cast<int>(*rows), c = static_cast<int>(*cols);
  std::vector<std::int32_t> counts;
  // Starting at 1 keeps the scale above 0 when every count is 0.
  std::int32_t most = 1;
  for (int i = 0; i < r * c; ++i) {
    // Cells are stored row by row: in a 2 x 3 table the last is at offset 5.
    counts.push_back(static_cast<std::int32_t>(graph.Number(kSlotFirstCount + i).value_or(0)));
    most = std::max(most, counts.back());
  }
  Bars3D(canvas, counts, r, c, most);
}
