// The report-style chart of every analysis that has one, for the cases
// written in tests/golden/report-charts/NAME.txt (the format is in README.md
// here): the analysis is run through the command-line runner, its report
// chart drawn whole on a recording canvas of 1500 x 1000 pixels (text cells
// of 8 x 8) from the values, the recorded numbers and the slots of that run,
// and every drawn element compared with the case's lines: texts, colours
// and fills equal, coordinates within kTolerance pixels.
//
// KESTRAVO_WRITE_CHARTS=1 rewrites each case's drawing from the program's
// present output; read the diff, and look at the pictures, before keeping it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/analysis_list.h"
#include "cli/runner.h"
#include "numeric/conf_level.h"
#include "platform/canvas/recording_canvas.h"
#include "tests/support/drawn_chart_match.h"
#include "tests/support/golden_cases.h"
#include "ui/chart_input.h"
#include "ui/language_strings.h"
#include "ui/settings.h"

namespace {

constexpr long kTolerance = 3;

// What the last computation of a run received and recorded.
struct LastRun {
  AnalysisValues values;
  TextReport numbers;
  GraphText graph;
};

// The pane's sink as the runner gives it, the numbers kept on the side.
class Keeper : public ReportSink {
 public:
  Keeper(ReportSink& report, TextReport& numbers) : report_(report), numbers_(numbers) {}
  void Number(std::string_view name, long double value) override {
    report_.Number(name, value);
    numbers_.Number(name, value);
  }
  void EndReport() override { report_.EndReport(); }

 protected:
  void Emit(std::string_view text) override { report_.Write(text); }

 private:
  ReportSink& report_;
  TextReport& numbers_;
};

// The analyses of the list, each computation keeping its inputs and
// recorded numbers in *last.
std::vector<AnalysisDescriptor> KeepingRuns(LastRun* last) {
  std::vector<AnalysisDescriptor> analyses = AllAnalyses();
  for (AnalysisDescriptor& d : analyses) {
    d.compute = [compute = d.compute, last](const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                            GraphText& g) {
      *last = LastRun{values, {}, {}};
      Keeper keeper(report, last->numbers);
      const ComputeOutcome outcome = compute(values, keeper, ui, g);
      for (const ReportMethod* method : keeper.Methods()) report.Method(*method);
      last->graph = g;
      return outcome;
    };
  }
  return analyses;
}

// The case's confidence level in force, as the runner had it for the run.
void UseCaseSettings(const GoldenCase& c) {
  for (int i = 0; i < kConfLevelCount; ++i) {
    long double alpha = 0, z = 0;
    std::string caption;
    GetConfLevel(i, alpha, z, caption);
    if (caption != c.conf + "%") continue;
    CurrentSettings().AlphaIndex = static_cast<std::uint16_t>(i);
    CurrentSettings().ZValue = z;
    CurrentSettings().ConfidenceText = caption;
    return;
  }
  FAIL() << "no level " << c.conf;
}

void WriteCases(const std::filesystem::path& path, const std::vector<GoldenCase>& cases,
                const std::vector<std::string>& drawings) {
  std::ofstream out(path);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const GoldenCase& c = cases[i];
    out << "@@ case " << c.name << "\n@@ args";
    for (const std::string& w : c.args) out << " " << w;
    out << "\n";
    if (c.lang != "eng") out << "@@ lang " << c.lang << "\n";
    if (c.conf != "95") out << "@@ conf " << c.conf << "\n";
    out << drawings[i] << "\n";
  }
}

TEST(ReportCharts, EveryReportChartDrawsAsItsCasesSay) {
  const std::filesystem::path dir = std::filesystem::path(SourceDir()) / "tests" / "golden" / "report-charts";
  const bool write = std::getenv("KESTRAVO_WRITE_CHARTS") != nullptr;
  const SearchPath languages({SourceDir() + "/lang"});
  LastRun last;
  const std::vector<AnalysisDescriptor> analyses = KeepingRuns(&last);
  for (const AnalysisDescriptor& analysis : analyses) {
    const std::filesystem::path file = dir / (analysis.name + ".txt");
    if (!analysis.report_chart) {
      EXPECT_FALSE(std::filesystem::exists(file)) << analysis.name << " has no report chart but " << file;
      continue;
    }
    const std::vector<GoldenCase> cases = ReadCases(file);
    EXPECT_FALSE(cases.empty()) << analysis.name << " has a report chart but no golden cases in " << file;
    std::vector<std::string> drawings;
    for (const GoldenCase& c : cases) {
      SCOPED_TRACE(file.string() + ":" + std::to_string(c.line) + ": " + c.name);
      std::vector<std::string> args{"run", analysis.name};
      args.insert(args.end(), c.args.begin(), c.args.end());
      args.insert(args.end(), {"--lang", c.lang, "--conf", c.conf});
      std::ostringstream out, err;
      // The run leaves its language in force but puts the level back; the
      // chart is drawn in both.
      ASSERT_EQ(RunCommandLine(args, out, err, languages, analyses), 0) << err.str();
      const Settings saved = CurrentSettings();
      ASSERT_NO_FATAL_FAILURE(UseCaseSettings(c));
      // A copy: a chart that runs the computation again (a size curve)
      // would otherwise overwrite what it reads.
      const LastRun run = last;
      RecordingCanvas canvas(1500, 1000);
      analysis.report_chart({run.values, run.numbers, run.graph, analysis}, canvas);
      CurrentSettings() = saved;
      drawings.push_back(canvas.Transcript());
      if (!write) {
        const std::string difference = DrawnChartDifference(c.expected, drawings.back(), kTolerance);
        if (!difference.empty()) ADD_FAILURE() << difference;
      }
    }
    if (write) WriteCases(file, cases, drawings);
  }
  SetCurrentStrings(StringList());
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
