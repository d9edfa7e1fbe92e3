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

#include "cli/analysis_list.h"
#include "cli/runner.h"
#include "platform/canvas/recording_canvas.h"
#include "tests/support/golden_cases.h"

namespace {

constexpr long kTolerance = 2;

// A transcript line as its text outside quotes, with every integer there
// replaced by "#", and those integers in order.
struct Shape {
  std::string skeleton;
  std::vector<long> numbers;
};

Shape ShapeOf(const std::string& line) {
  Shape s;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
    const bool digit = c >= '0' && c <= '9';
    const bool sign = c == '-' && i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '9' &&
                      (i == 0 || line[i - 1] == ',' || line[i - 1] == ' ');
    if (!quoted && (digit || sign)) {
      std::size_t end = i + 1;
      while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
      s.numbers.push_back(std::strtol(line.substr(i, end - i).c_str(), nullptr, 10));
      s.skeleton += '#';
      i = end - 1;
      continue;
    }
    s.skeleton += c;
  }
  return s;
}

bool Matches(const std::string& expected, const std::string& actual) {
  const Shape e = ShapeOf(expected), a = ShapeOf(actual);
  if (e.skeleton != a.skeleton || e.numbers.size() != a.numbers.size()) return false;
  for (std::size_t i = 0; i < e.numbers.size(); ++i)
    if (std::labs(e.numbers[i] - a.numbers[i]) > kTolerance) return false;
  return true;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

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
      const std::vector<std::string> expected = Lines(c.expected), actual = Lines(drawn);
      std::size_t i = 0;
      while (i < expected.size() && i < actual.size() && Matches(expected[i], actual[i])) ++i;
      if (i < expected.size() || i < actual.size()) {
        ADD_FAILURE() << "element " << i + 1 << " differs:\n  expected: "
                      << (i < expected.size() ? expected[i] : "(nothing more)")
                      << "\n  drawn:    " << (i < actual.size() ? actual[i] : "(nothing more)")
                      << "\nthe whole chart as drawn:\n"
                      << drawn;
      }
    }
  }
}
