// The whole chart of every analysis of the list that has one, as the chart
// screen draws it, for the cases written in tests/golden/screen-charts/NAME.txt
// (the format is in README.md here): the analysis is run through the
// command-line runner, its chart drawn on a recording canvas of 1501 x 1001
// pixels, a virtual unit a pixel, and every drawn element compared with the
// case's lines. Texts, colours and styles must be equal; coordinates may
// differ by kTolerance units, so that a rounding change does not fail a
// chart that looks the same.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/analysis_list.h"
#include "cli/runner.h"
#include "platform/canvas/recording_canvas.h"
#include "tests/support/drawn_chart_match.h"
#include "tests/support/golden_cases.h"

namespace {

constexpr long kTolerance = 2;

// The analyses of the list, each computation keeping its chart's slots in
// *graph.
std::vector<AnalysisDescriptor> KeepingSlots(GraphText* graph) {
  std::vector<AnalysisDescriptor> analyses = AllAnalyses();
  for (AnalysisDescriptor& d : analyses) {
    d.compute = [compute = d.compute, graph](const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                             GraphText& g) {
      const ComputeOutcome outcome = compute(values, report, ui, g);
      *graph = g;
      return outcome;
    };
  }
  return analyses;
}

}  // namespace

TEST(ScreenCharts, EveryChartDrawsAsItsCasesSay) {
  const std::filesystem::path dir = std::filesystem::path(SourceDir()) / "tests" / "golden" / "screen-charts";
  const SearchPath languages({SourceDir() + "/lang"});
  GraphText graph;
  const std::vector<AnalysisDescriptor> analyses = KeepingSlots(&graph);
  for (const AnalysisDescriptor& analysis : analyses) {
    const std::filesystem::path file = dir / (analysis.name + ".txt");
    if (!analysis.chart) {
      EXPECT_FALSE(std::filesystem::exists(file)) << analysis.name << " has no chart but " << file;
      continue;
    }
    if (!std::filesystem::exists(file)) {
      ADD_FAILURE() << analysis.name << " has a chart but no golden cases in " << file;
      continue;
    }
    const std::vector<GoldenCase> cases = ReadCases(file);
    EXPECT_FALSE(cases.empty()) << file << " holds no case";
    for (const GoldenCase& c : cases) {
      SCOPED_TRACE(file.string() + ":" + std::to_string(c.line) + ": " + c.name);
      std::vector<std::string> args{"run", analysis.name};
      args.insert(args.end(), c.args.begin(), c.args.end());
      args.insert(args.end(), {"--lang", c.lang, "--conf", c.conf});
      std::ostringstream out, err;
      graph.Clear();
      ASSERT_EQ(RunCommandLine(args, out, err, languages, analyses), 0) << err.str();
      RecordingCanvas canvas(1501, 1001);
      analysis.chart(graph, canvas);
      const std::string drawn = canvas.Transcript();
      const std::string difference = DrawnChartDifference(c.expected, drawn, kTolerance);
      if (!difference.empty()) ADD_FAILURE() << difference;
    }
  }
}
