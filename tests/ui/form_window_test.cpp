// The windows built from a descriptor's form: the row count asked first,
// the rows, choices and check boxes laid out and read back in the form's
// order, clearing to the form's defaults, and a refused computation sending
// the focus back to the data.

#include "ui/form_window.h"

#include <gtest/gtest.h>

#include "platform/views/cluster.h"
#include "screen_fixture.h"
#include "support/groups_descriptor.h"
#include "support/language_file.h"
#include "platform/canvas/recording_canvas.h"
#include "ui/ask_group_count.h"
#include "ui/chart_hook.h"
#include "ui/chart_input.h"
#include "ui/numeric_field.h"
#include "ui/settings.h"
#include "ui/table_window.h"

namespace {

const AnalysisDescriptor& Groups() {
  static const AnalysisDescriptor d = GroupsDescriptor();
  return d;
}

// A CountTable form: 1 to 4 rows of three counts; the report is the sum
// of each row.
const AnalysisDescriptor& Counts() {
  static const AnalysisDescriptor d = [] {
    AnalysisDescriptor c;
    c.name = "counts";
    c.title = [] { return std::string("Counts"); };
    c.form.layout = FormLayout::CountTable;
    FieldSpec cell{"n", "count", 0, "", "#####", 0, 99999, true, 0, 0, 0, 0};
    c.form.row_fields = {cell, cell, cell};
    c.form.min_rows = 1;
    c.form.max_rows = 4;
    c.compute = [](const AnalysisValues& v, ReportSink& report, Interaction&, GraphText&) {
      for (const auto& row : v.rows) report.Write(RealToStr(row[0] + row[1] + row[2], 1, 0) + "\n");
      return ComputeOutcome::Reported;
    };
    return c;
  }();
  return d;
}

// Counts() with a chart and a report-style chart that writes what it was
// given: the rows it was computed from and the number the report recorded.
const AnalysisDescriptor& ChartedCounts() {
  static const AnalysisDescriptor d = [] {
    AnalysisDescriptor c = Counts();
    c.compute = [](const AnalysisValues& v, ReportSink& report, Interaction&, GraphText&) {
      long double total = 0;
      for (const auto& row : v.rows) total += row[0] + row[1] + row[2];
      report.Write("done\n");
      report.Number("total", total);
      return ComputeOutcome::Reported;
    };
    c.chart = [](const GraphText&, Canvas&) {};
    c.report_chart = [](const ChartInput& input, Canvas& canvas) {
      const long double* total = input.report.Find("total");
      canvas.Text(0, 0, std::to_string(input.values.rows.size()) + " rows, total " +
                            (total ? RealToStr(*total, 1, 0) : "none"));
    };
    return c;
  }();
  return d;
}

}  // namespace

TEST(AskGroupCount, ChoosesFromTheFirstCountOrCancels) {
  struct Case {
    std::vector<std::uint16_t> keys;
    int low, high;
    std::optional<int> chosen;
  };
  const Case cases[] = {
      {{kbEnter}, 2, 10, 2},
      {{kbDown, kbDown, kbEnter}, 2, 10, 4},
      {{kbUp, kbEnter}, 2, 10, 10},  // the cursor wraps to the last count
      {{kbDown, kbEnter}, 1, 10, 2},
      {{kbDown, kbEsc}, 2, 10, std::nullopt},
  };
  for (const auto& c : cases) {
    Screen s;
    for (std::uint16_t k : c.keys) s.term.PushKey(k);
    GroupCountDialog dialog;
    dialog.title = "Groups";
    dialog.label = "Number of ~g~roups";
    dialog.min_count = c.low;
    dialog.max_count = c.high;
    EXPECT_EQ(AskGroupCount(s.desktop(), dialog), c.chosen) << c.keys.size();
  }
}

// Tab moves from the row counts to the column counts.
TEST(AskTableSize, ChoosesRowsAndColumnsOrCancels) {
  struct Case {
    std::vector<std::uint16_t> keys;
    std::optional<std::pair<int, int>> chosen;
  };
  const Case cases[] = {
      {{kbEnter}, std::pair{2, 2}},
      {{kbDown, kbTab, kbDown, kbDown, kbEnter}, std::pair{3, 4}},
      {{kbUp, kbTab, kbUp, kbEnter}, std::pair{6, 6}},
      {{kbDown, kbEsc}, std::nullopt},
  };
  for (const auto& c : cases) {
    Screen s;
    for (std::uint16_t k : c.keys) s.term.PushKey(k);
    TableSizeDialog dialog;
    dialog.title = "Chi-square";
    dialog.heading = "Rows     Columns";
    const std::optional<TableSize> size = AskTableSize(s.desktop(), dialog);
    ASSERT_EQ(size.has_value(), c.chosen.has_value()) << c.keys.size();
    if (size) {
      EXPECT_EQ(std::pair(size->rows, size->cols), *c.chosen) << c.keys.size();
    }
  }
}

// A table whose columns are chosen opens with the rows and columns asked.
TEST(FormWindow, TableOfChosenColumnsAsksBoth) {
  AnalysisDescriptor d = Counts();
  d.form.min_rows = 2;
  d.form.max_rows = 6;
  d.form.row_fields.assign(6, d.form.row_fields[0]);
  d.form.min_columns = 2;
  d.form.max_columns = 6;
  d.form.count_title_key = 200;
  Screen s;
  for (std::uint16_t k : {kbDown, kbTab, kbDown, kbDown, kbDown, kbEnter}) s.term.PushKey(k);
  auto* w = dynamic_cast<TTableWindow*>(OpenDescriptorWindow(d));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Rows(), 3);
  EXPECT_EQ(w->Cols(), 5);
  EXPECT_EQ(w->Form().Rows(), 3u);
}

// Rows labelled by the form (letters of ordered categories), and a label
// made of a key's text and a literal after it.
TEST(FormWindow, RowLabelsAndLabelsOfKeyAndLiteral) {
  AnalysisDescriptor d = Groups();
  d.form.count_title_key = 0;  // the most rows, no dialog
  d.form.row_label = [](int r) { return "~" + std::string(1, static_cast<char>('A' + r)) + "~"; };
  d.form.fields[0].label_key = 486;  // "Variance"
  d.form.fields[0].label = " Nº~1~: ";
  d.form.fields[0].x = 35;
  Screen s;
  UseLanguage("KESTENG.RES");
  ASSERT_NE(OpenDescriptorWindow(d), nullptr);
  const std::string screen = s.Text();
  SetCurrentStrings(StringList());
  EXPECT_NE(screen.find("Variance Nº1: "), std::string::npos) << screen;
  for (const char* label : {"  A  ", "  B  ", "  J  "}) EXPECT_NE(screen.find(label), std::string::npos) << screen;
  EXPECT_EQ(screen.find("# 1"), std::string::npos) << screen;
}

TEST(FormWindow, RowsAskedFirstAreLaidOutAndComputed) {
  Screen s;
  s.term.PushKey(kbDown);  // three groups
  s.term.PushKey(kbEnter);
  auto* w = OpenDescriptorWindow(Groups());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Form().Rows(), 3u);
  EXPECT_EQ(w->Size().y, 22 - 7);  // seven rows fewer than the most
  EXPECT_EQ(w->helpCtx, 59);
  const std::string screen = s.Text();
  EXPECT_NE(screen.find("# 3"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("# 4"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Shift"), std::string::npos) << screen;

  // The shift, then mean, variance and count of each group, in tab order.
  for (const char* v : {"1", "10", "4", "5", "20", "9", "6", "30", "16", "7"}) {
    s.term.PushText(v);
    s.term.PushKey(kbEnter);
  }
  s.term.PushEvent(Event::Command(cmCompute));
  s.term.PushKey(kbEnter);  // "yes" (the default button) in the question's box
  s.Run();
  EXPECT_EQ(std::string(w->Output().Report()),
            " #1 11.00 4.00 5\n#2 21.00 9.00 6\n#3 31.00 16.00 7\ntails two more\n");
  EXPECT_EQ(w->GraphText[1], "3");

  const AnalysisValues before = w->Form().Values();
  ASSERT_EQ(before.rows.size(), 3u);
  EXPECT_EQ(before.rows[2][1], 16);
  s.term.PushEvent(Event::Command(cmClearForm));
  s.term.PushKey(kbEnter);  // "yes": discard the report neither printed nor copied
  s.Run();
  const AnalysisValues after = w->Form().Values();
  EXPECT_EQ(after.fields, std::vector<long double>{0});
  EXPECT_EQ(after.rows[2], (std::vector<long double>{0, 0, 1}));  // the count's initial value
  EXPECT_EQ(after.choices, std::vector<int>{1});
  EXPECT_EQ(after.checks, std::vector<bool>{false});
}

TEST(FormWindow, ChoicesAndChecksReachTheComputation) {
  Screen s;
  s.term.PushKey(kbEnter);  // two groups
  auto* w = OpenDescriptorWindow(Groups());
  ASSERT_NE(w, nullptr);
  auto* buttons = dynamic_cast<RadioButtons*>(w->FirstThat([](View* v) { return dynamic_cast<RadioButtons*>(v); }));
  auto* box = dynamic_cast<CheckBoxes*>(w->FirstThat([](View* v) { return dynamic_cast<CheckBoxes*>(v); }));
  ASSERT_NE(buttons, nullptr);
  ASSERT_NE(box, nullptr);
  buttons->Press(0);
  box->Press(0);
  EXPECT_EQ(w->Form().Values().choices, std::vector<int>{0});
  EXPECT_EQ(w->Form().Values().checks, std::vector<bool>{true});
}

TEST(FormWindow, RefusedComputationGoesBackToTheFirstField) {
  Screen s;
  s.term.PushKey(kbEnter);
  auto* w = OpenDescriptorWindow(Groups());
  ASSERT_NE(w, nullptr);
  for (const char* v : {"1", "10", "4", "5", "20", "9", "0"}) {  // the second group is empty
    s.term.PushText(v);
    s.term.PushKey(kbEnter);
  }
  s.term.PushEvent(Event::Command(cmCompute));
  s.Run();
  EXPECT_EQ(std::string(w->Output().Report()), " #1 11.00 4.00 5\n");
  EXPECT_EQ(w->Current(), w->FirstThat([](View* v) { return dynamic_cast<TNumericField*>(v); }));
}

TEST(FormWindow, CountTableTakesItsRowsAndColumnMasks) {
  Screen s;
  // No count title: no dialog, the most rows.
  auto* w = dynamic_cast<TTableWindow*>(OpenDescriptorWindow(Counts()));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Rows(), 4);
  EXPECT_EQ(w->Cols(), 3);
  for (const char* v : {"1", "2", "3", "40", "50", "60"}) {
    s.term.PushText(v);
    s.term.PushKey(kbEnter);
  }
  s.term.PushEvent(Event::Command(cmCompute));
  s.Run();
  // The descriptor's computation alone writes the report: no table echo.
  EXPECT_EQ(std::string(w->Output().Report()), " 6\n150\n0\n0\n");
  auto* cell = dynamic_cast<TNumericField*>(w->FirstThat([](View* v) { return dynamic_cast<TNumericField*>(v); }));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->Max(), 99999);
}

// A square CountTable of two observers' categories: as many columns as the
// rows asked for, and a letter over each column and beside each row that
// the table has.
const AnalysisDescriptor& Square() {
  static const AnalysisDescriptor d = [] {
    AnalysisDescriptor c;
    c.name = "square";
    c.title = [] { return std::string("Square"); };
    c.form.layout = FormLayout::CountTable;
    c.form.square = true;
    for (int j = 0; j < 6; ++j) {
      const std::string letter(1, static_cast<char>('A' + j));
      c.form.row_fields.push_back({"c", "count", 0, "", "#######", 0, 9999999, true, 0, 0, 0, 0});
      c.form.texts.push_back({11 + 10 * j, 1, [letter] { return letter; }, j + 1});
    }
    c.form.min_rows = 2;
    c.form.max_rows = 6;
    c.form.count_title_key = 575;
    c.compute = [](const AnalysisValues& v, ReportSink& report, Interaction&, GraphText&) {
      for (const auto& row : v.rows) report.Write(std::to_string(row.size()) + "\n");
      return ComputeOutcome::Reported;
    };
    return c;
  }();
  return d;
}

TEST(FormWindow, SquareTableHasAColumnPerRowAndOnlyItsHeads) {
  Screen s;
  s.term.PushKey(kbDown);  // three categories
  s.term.PushKey(kbEnter);
  auto* w = dynamic_cast<TTableWindow*>(OpenDescriptorWindow(Square()));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Rows(), 3);
  EXPECT_EQ(w->Cols(), 3);
  // A seven-digit count fills its field without a scroll arrow.
  s.term.PushText("9999999");
  s.term.PushKey(kbEnter);
  s.term.PushEvent(Event::Command(cmCompute));
  s.Run();
  EXPECT_EQ(std::string(w->Output().Report()), " 3\n3\n3\n");
  const std::string screen = s.Text();
  EXPECT_NE(screen.find("│ 9999999 │ 0       │ 0       │"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("►│"), std::string::npos) << screen;
  EXPECT_NE(screen.find("C         "), std::string::npos) << screen;
  EXPECT_EQ(screen.find(" D "), std::string::npos) << screen;
}

TEST(FormWindow, RowInitialValuesStepAndShortFormsKeepTheirLeastHeight) {
  AnalysisDescriptor d = GroupsDescriptor();
  d.form.count_title_key = 0;  // no dialog: the most rows
  d.form.row_fields[0].initial = 1;
  d.form.row_fields[0].initial_step = 1;
  Screen s;
  auto* w = OpenDescriptorWindow(d);
  ASSERT_NE(w, nullptr);
  s.term.PushEvent(Event::Command(cmClearForm));
  s.Run();
  const AnalysisValues cleared = w->Form().Values();
  ASSERT_EQ(cleared.rows.size(), 10u);
  for (std::size_t r = 0; r < cleared.rows.size(); ++r) EXPECT_EQ(cleared.rows[r][0], r + 1.0L) << r;

  d.form.count_title_key = 390;
  d.form.min_height = 16;
  s.term.PushKey(kbEnter);  // two groups: 22 - 8 rows, raised to 16
  auto* short_window = OpenDescriptorWindow(d);
  ASSERT_NE(short_window, nullptr);
  EXPECT_EQ(short_window->Size().y, 16);
}

// A confidence-level choice opens at the level in force, not at its
// default; its buttons stand in columns of `rows`; rows past rows_per_group
// continue in the next group of columns.
TEST(FormWindow, ConfidenceChoiceAndGroupedRows) {
  AnalysisDescriptor d;
  d.name = "clusters";
  d.title = [] { return std::string("Clusters"); };
  d.form.layout = FormLayout::Rows;
  FieldSpec num{"num", "numerator", 0, "", "###", 0, 999, true, 7, 2, 2, 0};
  FieldSpec den{"den", "denominator", 0, "", "###", 0, 999, true, 12, 2, 12, 0};
  d.form.row_fields = {num, den};
  d.form.min_rows = 1;
  d.form.max_rows = 24;
  d.form.rows_per_group = 12;
  d.form.group_step = 14;
  ChoiceSpec level;
  level.option = "conf";
  level.values = {"90", "95", "99", "99.9", "99.99"};
  level.default_index = 1;
  level.confidence_level = true;
  level.x = 40;
  level.y = 2;
  level.rows = 3;
  d.form.choices = {level};
  d.form.width = 75;
  d.form.height = 22;
  d.form.output_y = 15;
  d.compute = [](const AnalysisValues&, ReportSink&, Interaction&, GraphText&) { return ComputeOutcome::Reported; };

  Screen s;
  const std::uint16_t saved = CurrentSettings().AlphaIndex;
  CurrentSettings().AlphaIndex = 3;
  auto* w = OpenDescriptorWindow(d);
  CurrentSettings().AlphaIndex = saved;
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Form().Values().choices, std::vector<int>{3});
  EXPECT_EQ(w->Form().Values().rows.size(), 24u);

  auto* buttons = dynamic_cast<RadioButtons*>(w->FirstThat([](View* v) { return dynamic_cast<RadioButtons*>(v); }));
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->Size().y, 3);
  std::vector<Point> fields;
  w->FirstThat([&](View* v) {
    if (dynamic_cast<TNumericField*>(v)) fields.push_back(v->Origin());
    return false;
  });
  ASSERT_EQ(fields.size(), 48u);
  EXPECT_EQ(fields[0].x, 7);
  EXPECT_EQ(fields[0].y, 2);
  EXPECT_EQ(fields[23].y, 13);  // row 12's denominator, the last of the first group
  EXPECT_EQ(fields[24].x, 21);  // row 13's numerator heads the second group
  EXPECT_EQ(fields[24].y, 2);
  EXPECT_EQ(fields[47].x, 26);
}

// The chart button hands the chart screen the report-style drawing of the
// last computation too: its values and the numbers its report recorded,
// kept by the window while the pane shows only the text.
TEST(FormWindow, TheReportStyleChartReadsTheLastComputation) {
  Screen s;
  auto* w = OpenDescriptorWindow(ChartedCounts());  // four rows, no count asked
  ASSERT_NE(w, nullptr);
  for (const char* v : {"1", "2", "3", "4", "5", "6"}) {
    s.term.PushText(v);
    s.term.PushKey(kbEnter);
  }
  s.term.PushEvent(Event::Command(cmCompute));
  std::string drawn;
  SetChartHook([&](const std::string&, const ChartDrawing&, const ChartDrawing& report) {
    RecordingCanvas canvas(100, 100);
    if (report) report(canvas);
    for (const CanvasCall& c : canvas.CallsOf(CanvasCall::Kind::Text)) drawn += c.text;
    return true;
  });
  s.term.PushEvent(Event::Command(cmGraph));
  s.Run();
  SetChartHook(nullptr);
  EXPECT_EQ(std::string(w->Output().Report()), " done\n");
  EXPECT_EQ(drawn, "4 rows, total 21");
}
