#pragma once
// Runs a comparison analysis's computation on rows or fields of values in a
// language of the source tree, keeping its report, its messages and its
// graph texts; ChartReportTest draws the chart of the last one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/chart_canvas.h"
#include "tests/support/language_file.h"
#include "tests/support/scripted_interaction.h"
#include "ui/analysis_descriptor.h"
#include "ui/language_strings.h"
#include "ui/settings.h"
#include "ui/text_report.h"

// EXPECT_NEAR on extended-precision values, compared as doubles.
#define EXPECT_CLOSE(a, b, tolerance) \
  EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), static_cast<double>(tolerance))

class ReportTest : public ::testing::Test {
 protected:
  using Compute = ComputeOutcome (*)(const AnalysisValues&, ReportSink&, Interaction&, GraphText&);

  void SetUp() override { UseLanguage("KESTENG.RES"); }
  void TearDown() override {
    SetCurrentStrings(StringList());
    CurrentSettings() = Settings();
  }

  ComputeOutcome RunRows(Compute compute, std::vector<std::vector<long double>> rows) {
    AnalysisValues values;
    values.rows = std::move(rows);
    return Run(compute, values);
  }
  ComputeOutcome RunFields(Compute compute, std::vector<long double> fields) {
    AnalysisValues values;
    values.fields = std::move(fields);
    return Run(compute, values);
  }
  // The one message box shown, or "" when none was.
  std::string Message() const {
    EXPECT_LE(ui.boxes.size(), 1u);
    return ui.boxes.empty() ? "" : ui.boxes.front().msg;
  }
  long double Number(const char* name) const {
    const long double* value = report.Find(name);
    EXPECT_NE(value, nullptr) << name;
    return value ? *value : -1;
  }

  TextReport report;
  ScriptedInteraction ui;
  GraphText graph;

 private:
  ComputeOutcome Run(Compute compute, const AnalysisValues& values) {
    report = TextReport();
    ui.boxes.clear();
    return compute(values, report, ui, graph);
  }
};

class ChartReportTest : public ReportTest {
 public:
  using Chart = void (*)(const GraphText&, Canvas&);

 protected:
  // The chart of the last computation on the recording canvas.
  std::string Recorded(Chart chart) const {
    return RecordedChart([&](Canvas& canvas) { chart(graph, canvas); });
  }
  // The chart screen as an 80 x 25 terminal shows it.
  std::string Terminal(Chart chart) const {
    return TerminalChart("Press Enter to return", [&](Canvas& canvas) { chart(graph, canvas); });
  }

  // A computation on rows (or, with none, on fields) and the labels its
  // chart must show whole on the terminal.
  struct LabelCase {
    const char* what;
    Chart chart;
    Compute compute;
    std::vector<std::vector<long double>> rows;
    std::vector<long double> fields;
    std::vector<std::string> labels;
  };
  void ExpectLabelsWhole(const LabelCase& c) {
    if (c.rows.empty())
      RunFields(c.compute, c.fields);
    else
      RunRows(c.compute, c.rows);
    const std::string screen = Terminal(c.chart);
    for (const std::string& label : c.labels)
      EXPECT_NE(screen.find(label), std::string::npos) << c.what << ": " << label << "\n" << screen;
  }
};
