// The report-style chart of every analysis that has one, drawn whole on the
// recording canvas (1500 x 1000, text cells of 8 x 8) for the cases written
// in charts/NAME.txt, and compared with the drawing written under each case:
// every element and every label, in order, positions within kTolerance
// pixels, texts, colours and fills exactly.
//
// A case:
//     @@ case TEXT
//     @@ args WORDS     the values and rows, as for kestravo run NAME
//     @@ conf LEVEL     (95 when left out)
//     one line per drawn element, as RecordingCanvas::Transcript gives it
//
// KESTRAVO_WRITE_CHARTS=1 rewrites each case's drawing from the program's
// present output; read the diff, and look at the pictures, before keeping it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli/analysis_list.h"
#include "cli/run_inputs.h"
#include "platform/canvas/recording_canvas.h"
#include "tests/support/english_test.h"
#include "tests/support/scripted_interaction.h"
#include "ui/chart_input.h"
#include "ui/conversions.h"
#include "ui/settings.h"
#include "numeric/conf_level.h"

namespace {

constexpr int kTolerance = 3;

struct ChartCase {
  std::string name;
  std::vector<std::string> args;
  std::string conf = "95";
  std::string expected;
};

std::filesystem::path ChartsDir() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "tests/golden/charts";
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::vector<ChartCase> ReadCases(const std::filesystem::path& path) {
  std::vector<ChartCase> cases;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("@@ case ")) {
      cases.push_back({line.substr(8), {}, "95", ""});
    } else if (cases.empty()) {
      EXPECT_TRUE(line.empty() || line.starts_with("#")) << path << ": text before the first case";
    } else if (line.starts_with("@@ args ")) {
      cases.back().args = Words(line.substr(8));
    } else if (line.starts_with("@@ conf ")) {
      cases.back().conf = line.substr(8);
    } else if (!line.empty()) {
      cases.back().expected += line + "\n";
    }
  }
  return cases;
}

void WriteCases(const std::filesystem::path& path, const std::vector<ChartCase>& cases) {
  std::ofstream out(path);
  for (const ChartCase& c : cases) {
    out << "@@ case " << c.name << "\n@@ args";
    for (const std::string& w : c.args) out << " " << w;
    out << "\n";
    if (c.conf != "95") out << "@@ conf " << c.conf << "\n";
    out << c.expected << "\n";
  }
}

bool UseLevel(const std::string& level) {
  for (int i = 0; i < kConfLevelCount; ++i) {
    long double alpha = 0, z = 0;
    std::string caption;
    GetConfLevel(i, alpha, z, caption);
    if (caption != level + "%") continue;
    CurrentSettings().AlphaIndex = static_cast<std::uint16_t>(i);
    CurrentSettings().ZValue = z;
    CurrentSettings().ConfidenceText = caption;
    return true;
  }
  return false;
}

// The report-style chart of the case, as a transcript; "" with a failure
// when the case cannot be computed.
std::string Draw(const AnalysisDescriptor& d, const ChartCase& c) {
  if (!UseLevel(c.conf)) {
    ADD_FAILURE() << c.name << ": no level " << c.conf;
    return "";
  }
  RunInputs inputs;
  std::string error;
  if (!ReadRunInputs(d, c.args, {}, inputs, error)) {
    ADD_FAILURE() << c.name << ": " << error;
    return "";
  }
  TextReport report;
  GraphText graph;
  ScriptedInteraction ui;
  if (d.compute(inputs.values, report, ui, graph) != ComputeOutcome::Reported) {
    ADD_FAILURE() << c.name << ": not computed";
    return "";
  }
  RecordingCanvas canvas(1500, 1000);
  d.report_chart({inputs.values, report, graph, d}, canvas);
  return canvas.Transcript();
}

// The line with its coordinates ("12,30") cut out, and the coordinates.
std::string Shape(const std::string& line, std::vector<int>& coordinates) {
  static const std::regex point(R"((-?\d+),(-?\d+))");
  const std::size_t quote = line.find('"');
  const std::string head = line.substr(0, quote), tail = quote == std::string::npos ? "" : line.substr(quote);
  std::string shape;
  auto at = head.cbegin();
  for (std::sregex_iterator it(head.begin(), head.end(), point), end; it != end; ++it) {
    shape.append(at, (*it)[0].first);
    shape += "#,#";
    coordinates.push_back(std::stoi((*it)[1]));
    coordinates.push_back(std::stoi((*it)[2]));
    at = (*it)[0].second;
  }
  shape.append(at, head.cend());
  return shape + tail;
}

// The first line where the drawings differ beyond the tolerance, or "".
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string le, la;
  for (int n = 1;; ++n) {
    const bool more_e = static_cast<bool>(std::getline(e, le)), more_a = static_cast<bool>(std::getline(a, la));
    if (!more_e && !more_a) return "";
    if (more_e != more_a) return "element " + std::to_string(n) + ": expected \"" + (more_e ? le : "") +
                                 "\", drawn \"" + (more_a ? la : "") + "\"";
    std::vector<int> ce, ca;
    bool same = Shape(le, ce) == Shape(la, ca) && ce.size() == ca.size();
    for (std::size_t i = 0; same && i < ce.size(); ++i) same = std::abs(ce[i] - ca[i]) <= kTolerance;
    if (!same) return "element " + std::to_string(n) + ": expected \"" + le + "\", drawn \"" + la + "\"";
  }
}

class ReportChartGolden : public EnglishTest {};

TEST_F(ReportChartGolden, EveryReportChartIsDrawnWhole) {
  const bool write = std::getenv("KESTRAVO_WRITE_CHARTS") != nullptr;
  for (const AnalysisDescriptor& d : AllAnalyses()) {
    if (!d.report_chart) continue;
    const std::filesystem::path path = ChartsDir() / (d.name + ".txt");
    std::vector<ChartCase> cases = ReadCases(path);
    EXPECT_FALSE(cases.empty()) << path << ": no case for " << d.name;
    for (ChartCase& c : cases) {
      const std::string drawn = Draw(d, c);
      if (write) c.expected = drawn;
      const std::string difference = FirstDifference(c.expected, drawn);
      EXPECT_EQ(difference, "") << path << ", case " << c.name;
    }
    if (write) WriteCases(path, cases);
  }
}

// Every analysis with a screen chart has its report style, so no exported
// file falls back to the screen's look by omission.
TEST(ReportCharts, EveryChartHasItsReportStyle) {
  for (const AnalysisDescriptor& d : AllAnalyses()) {
    if (!d.chart) continue;
    EXPECT_TRUE(d.report_chart) << d.name;
  }
}

}  // namespace
