// The epidemic curve's chart for the cases of
// tests/golden/epicurve-charts/cases.txt (the format of README.md here; the
// arguments are those of kestravo epicurve, the file's path from the source
// tree): drawn whole on a
// recording canvas, in the report style on a page of 1500 x 1000 pixels, or
// with --style screen on the chart screen's frame of 1501 x 1001, and every
// drawn element compared with the case's lines, coordinates within 3
// pixels. An 80 x 25 terminal's chart screen is compared row by row.
//
// KESTRAVO_WRITE_CHARTS=1 rewrites the cases from the program's present
// drawing; read the diff, and look at the pictures, before keeping it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/epicurve_command.h"
#include "graphics/graphics.h"
#include "platform/canvas/recording_canvas.h"
#include "tests/support/chart_canvas.h"
#include "tests/support/drawn_chart_match.h"
#include "tests/support/golden_cases.h"
#include "tests/support/language_file.h"

namespace {

constexpr long kTolerance = 3;

const char* LanguageFile(const std::string& lang) {
  return lang == "fra" ? "KESTFRA.RES" : lang == "spa" ? "KESTSPA.RES" : "KESTENG.RES";
}

// The plot of a case's command line, in its language.
EpidemicCurvePlot PlotOf(const GoldenCase& c, bool& screen) {
  EpicurveCommandLine line;
  std::ostringstream err;
  EXPECT_TRUE(ReadEpicurveCommandLine(c.args, line, err)) << err.str();
  screen = line.style == "screen";
  const std::string file = line.request.file.path;
  line.request.file.path = SourceDir() + "/" + file;
  UseLanguage(LanguageFile(c.lang));
  const EpidemicCurve curve = CountEpidemicCurve(line.request);
  EXPECT_TRUE(curve.status.ok()) << curve.status.message;
  EXPECT_EQ(curve.refusal, CurveRefusal::None);
  return CurvePlotOf(curve, line.request, std::filesystem::path(file).filename().string());
}

TEST(EpidemicCurveCharts, DrawAsTheirCasesSay) {
  const std::filesystem::path path =
      std::filesystem::path(SourceDir()) / "tests" / "golden" / "epicurve-charts" / "cases.txt";
  const bool write = std::getenv("KESTRAVO_WRITE_CHARTS") != nullptr;
  const std::vector<GoldenCase> cases = ReadCases(path);
  ASSERT_FALSE(cases.empty()) << path;
  std::ostringstream rewritten;
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(path.string() + ":" + std::to_string(c.line) + ": " + c.name);
    bool screen = false;
    const EpidemicCurvePlot plot = PlotOf(c, screen);
    std::string drawn;
    if (screen) {
      RecordingCanvas canvas(1501, 1001);
      BeginChart(canvas, plot.title);
      plot.DrawScreen(canvas);
      drawn = canvas.Transcript();
    } else {
      RecordingCanvas canvas(1500, 1000);
      plot.DrawReport(canvas);
      drawn = canvas.Transcript();
    }
    if (write) {
      rewritten << "@@ case " << c.name << "\n@@ args";
      for (const std::string& w : c.args) rewritten << " " << w;
      rewritten << "\n";
      if (c.lang != "eng") rewritten << "@@ lang " << c.lang << "\n";
      rewritten << drawn << "\n";
      continue;
    }
    const std::string difference = DrawnChartDifference(c.expected, drawn, kTolerance);
    if (!difference.empty()) ADD_FAILURE() << difference;
  }
  if (write) std::ofstream(path) << rewritten.str();
  SetCurrentStrings(StringList());
}

// The chart screen of an 80 x 25 terminal: the bars of the five days in
// their cells, the case axis's numbers, each date under its bar, the
// caption, and the title on the bottom bar.
TEST(EpidemicCurveCharts, TheTerminalShowsEveryDayAndItsCases) {
  GoldenCase c;
  c.args = {"tests/linelist/data/outbreak.csv", "--onset", "onset", "--style", "screen"};
  bool screen = false;
  const EpidemicCurvePlot plot = PlotOf(c, screen);
  const std::vector<std::string> rows =
      TerminalChartRows(plot.title, [&](Canvas& canvas) { plot.DrawScreen(canvas); });
  const std::vector<std::string> expected = {
#include "epicurve-charts/terminal.inc"
  };
  if (std::getenv("KESTRAVO_WRITE_CHARTS")) {
    std::ofstream out(std::filesystem::path(SourceDir()) / "tests" / "golden" / "epicurve-charts" / "terminal.inc");
    for (const std::string& row : rows) out << "      \"" << row << "\",\n";
  } else {
    EXPECT_EQ(rows, expected);
  }
  SetCurrentStrings(StringList());
}

}  // namespace
