#pragma once
// A multi-row analysis for the tests of the frame: a shift added to every
// mean, then 2 to 10 groups of a mean, a variance and a count, a radio
// choice of tails, a check box and one question. Its report is one line per
// group and one line of the choices; it refuses a group whose count is 0.

#include <string>

#include "ui/analysis_descriptor.h"
#include "ui/conversions.h"
#include "ui/interaction.h"
#include "ui/report_sink.h"

inline AnalysisDescriptor GroupsDescriptor() {
  AnalysisDescriptor d;
  d.name = "groups";
  d.summary = "test groups";
  d.command = 1026;
  d.help_context = 59;
  d.title = [] { return std::string("Groups"); };
  FormSpec& f = d.form;
  f.layout = FormLayout::Rows;
  FieldSpec shift;
  shift.name = "shift";
  shift.description = "added to each mean";
  shift.label = "~S~hift";
  shift.mask = "###.##";
  shift.integer = false;
  shift.min = -100;
  shift.max = 100;
  shift.x = 12;
  shift.y = 1;
  shift.label_x = 2;
  f.fields = {shift};
  FieldSpec mean{"mean", "group mean", 0, "", "#####.####", -9999999, 999999999.9L, false, 7, 3, 2, 0};
  FieldSpec variance{"var", "group variance", 0, "", "#####.####", 0, 999999999.9L, false, 20, 3, 2, 0};
  FieldSpec count{"n", "observations", 0, "", "####", 0, 9999, true, 33, 3, 2, 1};
  f.row_fields = {mean, variance, count};
  f.min_rows = 2;
  f.max_rows = 10;
  f.count_title_key = 390;
  f.count_label_key = 625;
  f.choices = {{"tails", "tails of the test", 0, {"one", "two"}, {}, 1, 50, 2}};
  f.checks = {{"exact", "exact limits too", 0, false, 50, 6}};
  f.width = 65;
  f.height = 10 + 12;
  d.questions = {{"more", "go on after a warning", true}};
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText& graph) {
    for (std::size_t r = 0; r < v.rows.size(); ++r) {
      if (v.rows[r][2] == 0) {
        ui.MessageBox("group " + IntToStr(static_cast<std::int32_t>(r + 1)) + " is empty", mfError | mfOKButton);
        return ComputeOutcome::DataError;
      }
      report.Write("#" + IntToStr(static_cast<std::int32_t>(r + 1)) + " " + RealToStr(v.rows[r][0] + v.fields[0], 1, 2) +
                   " " + RealToStr(v.rows[r][1], 1, 2) + " " + RealToStr(v.rows[r][2], 1, 0) + "\n");
      report.Number("mean_" + std::to_string(r + 1), v.rows[r][0] + v.fields[0]);
    }
    const bool more = ui.Ask("more", "Go on?", true);
    report.Write(std::string("tails ") + (v.choices[0] == 0 ? "one" : "two") + (v.checks[0] ? " exact" : "") +
                 (more ? " more" : " stop") + "\n");
    graph.Set(1, IntToStr(static_cast<std::int32_t>(v.rows.size())));
    return ComputeOutcome::Reported;
  };
  d.chart_slots = {{"groups", 1}};
  d.numbers = {"mean_#"};
  return d;
}
