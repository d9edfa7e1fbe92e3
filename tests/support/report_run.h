#pragma once
// Runs one descriptor's computation on typed values and keeps its
// report, its message boxes and its outcome; ReportCase is such a run with
// what it should give.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/scripted_interaction.h"
#include "ui/analysis_descriptor.h"
#include "ui/graph_text.h"
#include "ui/text_report.h"

struct ReportRun {
  TextReport report;
  ScriptedInteraction ui;
  GraphText graph;
  ComputeOutcome outcome = ComputeOutcome::Reported;

  ReportRun(const AnalysisDescriptor& d, std::vector<long double> fields, std::vector<int> choices = {},
            const std::function<void(ScriptedInteraction&)>& prepare = {}) {
    AnalysisValues v;
    v.fields = std::move(fields);
    v.choices = std::move(choices);
    if (prepare) prepare(ui);
    outcome = d.compute(v, report, ui, graph);
  }
  ReportRun(const AnalysisDescriptor& d, std::vector<std::vector<long double>> rows) {
    AnalysisValues v;
    v.rows = std::move(rows);
    outcome = d.compute(v, report, ui, graph);
  }
  // The one message shown, or "" when there was none.
  std::string Message() const { return ui.boxes.empty() ? "" : ui.boxes.back().msg; }
};

struct ReportCase {
  AnalysisDescriptor (*analysis)();
  std::vector<long double> fields;
  std::vector<int> choices;
  const char* text;     // the whole report, or "" when refused
  const char* message;  // the error box, or "" when reported
};

// Runs the case and checks its report, its message and its outcome, named
// by the analysis and its first field.
inline void CheckReportCase(const ReportCase& c) {
  const AnalysisDescriptor d = c.analysis();
  ReportRun run(d, c.fields, c.choices);
  const std::string what = d.name + " " + std::to_string(static_cast<double>(c.fields.at(0)));
  EXPECT_EQ(run.report.Text(), c.text) << what;
  EXPECT_EQ(run.Message(), c.message) << what;
  EXPECT_EQ(run.outcome, *c.message ? ComputeOutcome::DataError : ComputeOutcome::Reported) << what;
}
