#include "cohort/strata_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/analysis_list.h"
#include "cohort/cohort_chart.h"
#include "cohort/strata_slots.h"
#include "platform/canvas/terminal_canvas.h"
#include "tests/support/chart_canvas.h"
#include "tests/support/english_test.h"
#include "tests/support/language_file.h"
#include "tests/support/scripted_interaction.h"
#include "ui/language_strings.h"
#include "ui/text_report.h"

namespace {

// Computes an analysis of the list in English and keeps its graph texts.
class StrataChartTest : public EnglishTest {
 protected:
  const AnalysisDescriptor& Compute(const char* name, AnalysisValues values) {
    const AnalysisDescriptor* d = FindAnalysis(name);
    EXPECT_NE(d, nullptr) << name;
    TextReport report;
    ScriptedInteraction ui;
    EXPECT_EQ(d->compute(values, report, ui, graph_), ComputeOutcome::Reported) << name;
    return *d;
  }

  // The chart on a canvas of 1501 x 1001 pixels, a virtual unit a pixel.
  std::string Record(const char* name, AnalysisValues values) {
    const AnalysisDescriptor& d = Compute(name, std::move(values));
    return RecordedChart([&](Canvas& canvas) { d.chart(graph_, canvas); });
  }

  // The chart in the cells of an 80 x 25 terminal less its bottom bar.
  std::string Terminal(const char* name, AnalysisValues values) {
    const AnalysisDescriptor& d = Compute(name, std::move(values));
    TerminalCanvas canvas(80, 24);
    d.chart(graph_, canvas);
    return CellGridText(canvas.Grid());
  }

  GraphText graph_;
};

AnalysisValues Rows(std::vector<std::vector<long double>> rows) {
  AnalysisValues v;
  v.rows = std::move(rows);
  return v;
}

}  // namespace

TEST_F(StrataChartTest, WorkedExampleGeometry) {
  // Two strata: bars 36 high, rows 116 apart; the ratio axis ends at the
  // largest stratum upper limit, 5.64, so a ratio of 2 ends at
  // 800 + 650 * 2 / 5.64 and the line of ratio 1 stands at 915.
  const std::string t = Record("cohort-strata", Rows({{10, 90, 5, 95}, {20, 80, 10, 90}}));
  static const char* const calls[] = {
      "bar 100,100-750,136 fill 11/4",   // stratum 1, exposed: the whole scale dotted
      "bar 100,100-165,136 fill 1/4",    // then 10% solid
      "bar 100,136-132,172 fill 1/14",   // unexposed 5%
      "bar 800,100-1030,172 fill 11/14", // ratio 2.00
      "bar 881,118-1450,154 fill 1/4",   // limits 0.71 to 5.64
      "bar 100,216-230,252 fill 1/4",    // stratum 2, exposed 20%
      "line 915,674-915,100 colour 15 dotted",
      "text 750,0 \"Stratified cohort analysis\" colour 15",
      "text 100,70 \"Attack rates\" colour 15",  // headings just above their bars
      "text 800,70 \"Relative risk\" colour 15",
      "text 5,136 \"#1\" colour 15",
      "text 100,352 \"Total\" colour 15",
      "text 800,352 \"Crude relative risk\" colour 15",
      "text 800,518 \"Mantel-Haenszel Relative risk\" colour 15",
      "text 915,676 \"1\" colour 15",
  };
  for (const char* call : calls) EXPECT_TRUE(HasCall(t, call)) << call << "\n" << t;
}

TEST_F(StrataChartTest, ValuesNotComputedDrawNothingAndNeverDivideByZero) {
  // No stratum has limits (a = 0 or c = 0 everywhere): the ratio axis spans
  // 0 to 1 and no ratio or limit bar is drawn for the strata.
  const std::string t = Record("cohort-strata", Rows({{10, 90, 0, 95}, {0, 90, 4, 96}}));
  EXPECT_TRUE(HasCall(t, "line 1450,674-1450,100 colour 15 dotted")) << t;
  EXPECT_FALSE(HasCall(t, "bar 800,100-1450,172 fill 11/14")) << t;
  EXPECT_EQ(t.find("nan"), std::string::npos) << t;
  EXPECT_EQ(t.find("inf"), std::string::npos) << t;
}

// Every label stays readable in the cells of the terminal, for the fewest
// and the most strata and for both analyses.
TEST_F(StrataChartTest, LabelsSurviveTheTerminal) {
  struct Case {
    const char* name;
    std::vector<std::vector<long double>> rows;
    std::vector<std::string> labels;
  };
  const std::vector<std::vector<long double>> ten(10, {10, 90, 5, 95});
  const Case cases[] = {
      {"cohort-strata", {{10, 90, 5, 95}, {20, 80, 10, 90}},
       {"Stratified cohort analysis", "Attack rates", "Relative risk", "#1", "#2", "Total", "Crude relative risk",
        "Mantel-Haenszel Relative risk"}},
      {"cohort-strata", ten, {"Stratified cohort analysis", "#1", "#10", "Total", "Mantel-Haenszel Relative risk"}},
      {"person-time-strata", {{10, 1000, 5, 1000}, {20, 2000, 10, 2000}},
       {"Stratified person-time analysis", "Incidence rates", "Relative risk", "#1", "#2", "Total",
        "Crude relative risk", "Mantel-Haenszel"}},
  };
  for (const auto& c : cases) {
    const std::string screen = Terminal(c.name, Rows(c.rows));
    for (const auto& label : c.labels) EXPECT_NE(screen.find(label), std::string::npos) << label << "\n" << screen;
  }
}

// Five strata at 80 x 25, compared whole: every heading has a row of its
// own above its bars, and each stratum's bars and ratio stand beside its
// number.
TEST_F(StrataChartTest, FiveStrataOnTheTerminal) {
  const std::vector<std::string> expected = {
      "                           Stratified cohort analysis                           ",
      "     Attack rates                         Relative risk                         ",
      "     ████░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░  ⡆░░▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄             ",
      "#1   ██▌░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░  ▌░░█⠨████████████████████             ",
      "     ▄▄▄▄▄▄▄▖                             ▌   ⠨                                 ",
      "#2   ▄▄▄▄░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░  ▌░░░▐█████████████                    ",
      "     ▀▀▀▀░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░  ▌░░░⠨░░░░                             ",
      "#3   ▄▄▖██▌░░░░░░░░░░░░░░░░░░░░░░░░░░░░░  ▌░░░⠨▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄   ",
      "     ██▌░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░  ▌░░░⠨▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀   ",
      "     ▄▄▄▄▄▄▄▄▄▄▄░░░░░░░░░░░░░░░░░░░░░░░░  ▌░░░⣬▄▄▄▄▄▄▖                          ",
      "#4   ███████▌░░░░░░░░░░░░░░░░░░░░░░░░░░░  ▌░░░⠨██████▌                          ",
      "     ███▛▀▀▀▘                             ▌   ⠨                                 ",
      "#5   ▄▄░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░  ▌░░█⠨███████████████████████▌         ",
      "     ▀▀░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░  ▌░░░⠨░░░░                             ",
      "     Total                                Crude relative risk                   ",
      "     ██████▌░░░░░░░░░░░░░░░░░░░░░░░░░░░░  ▌░░░⠨░▄▄▄▄▄▄                          ",
      "     ███▌░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░  ▌░░░⠨░██████                          ",
      "                                          ▌   ⠨                                 ",
      "                                          Mantel-Haenszel Relative risk         ",
      "                                          ▌░░░⠨░██████                          ",
      "                                          ▌░░░⠨░▀▀▀▀▀▀                          ",
      "                                          ⠧⠤⠤⠤⠬⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤   ",
      "                                              1                                 ",
      "                                                                                ",
      "█████████████████████████████Press Enter to return██████████████████████████████",
  };
  const AnalysisDescriptor& d = Compute(
      "cohort-strata", Rows({{10, 90, 5, 95}, {20, 80, 10, 90}, {15, 85, 5, 95}, {30, 70, 20, 80}, {8, 92, 4, 96}}));
  const std::vector<std::string> rows =
      TerminalChartRows("Press Enter to return", [&](Canvas& canvas) { d.chart(graph_, canvas); });
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r], expected[r]) << "row " << r;
}

// Ten strata leave the pooled headings a row of their own between the last
// stratum's bars and the pooled ones.
TEST_F(StrataChartTest, TenStrataKeepThePooledHeadingsOffTheBars) {
  const std::vector<long double> a{10, 90, 5, 95}, b{20, 80, 10, 90}, c{15, 85, 5, 95}, d{30, 70, 20, 80},
      e{8, 92, 4, 96};
  const AnalysisDescriptor& chart = Compute("cohort-strata", Rows({a, b, c, d, e, a, b, c, d, e}));
  const std::vector<std::string> rows =
      TerminalChartRows("Press Enter to return", [&](Canvas& canvas) { chart.chart(graph_, canvas); });
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[17], "     Total                                Crude relative risk                   ");
}

TEST_F(StrataChartTest, PersonTimeChartIsTheCohortChartWithItsOwnTexts) {
  AnalysisValues v;
  v.fields = {20, 1000, 10, 1000};
  const std::string t = Record("person-time", v);
  static const char* const calls[] = {
      "text 750,10 \"Cohort study, person-time\" colour 15",
      "text 100,80 \"Incidence rates\" colour 15",
      "text 1110,125 \"Ill+/Exp+= 20.00/1000\" colour 15",
      "text 1110,195 \"Ill+/Exp-= 10.00/1000\" colour 15",
      "text 100,280 \"Relative risk2.00\" colour 15",
      "text 100,765 \"Attributable fraction 50.00%\" colour 15",
  };
  for (const char* call : calls) EXPECT_TRUE(HasCall(t, call)) << call << "\n" << t;
  v.fields = {0, 1000, 10, 1000};
  EXPECT_TRUE(HasCall(Record("person-time", v), "text 100,765 \"Preventive fraction 100.00%\" colour 15"));
  const std::string screen = Terminal("person-time", {{20, 1000, 10, 1000}, {}, {}, {}});
  for (const char* label : {"Cohort study, person-time", "Incidence rates", "Relative risk2.00"})
    EXPECT_NE(screen.find(label), std::string::npos) << label << "\n" << screen;
}

// The window keeps one set of graph texts: a report that stops at its first
// stratum must not leave the second stratum's bars of the computation
// before it.
TEST_F(StrataChartTest, AReportThatStopsLeavesNoStaleTexts) {
  Compute("person-time-strata", Rows({{10, 1000, 5, 1000}, {20, 2000, 10, 2000}}));
  ASSERT_TRUE(graph_.Number(StrataSlot(2, kStrataRatio)).has_value());
  Compute("person-time-strata", Rows({{10, 1000, 0, 1000}, {20, 2000, 10, 2000}}));
  for (int slot = StrataSlot(1, kStrataExposed); slot < kStrataCountSlot; ++slot)
    EXPECT_EQ(graph_[slot], "") << "slot " << slot;
}

// The named slots of --json hold what their names say whatever the number
// of strata: the pooled row and the summary do not move with it.
TEST_F(StrataChartTest, NamedSlotsHoldWhatTheySay) {
  struct Case {
    std::vector<std::vector<long double>> rows;
    const char* pooled_ratio;
    const char* summary;
  };
  const Case cases[] = {
      {{{10, 90, 5, 95}, {20, 80, 10, 90}}, "2.00", "2.00"},
      {{{30, 70, 10, 90}, {10, 90, 20, 80}, {5, 5, 5, 5}}, "1.29", "1.29"},
  };
  for (const auto& c : cases) {
    const AnalysisDescriptor& d = Compute("cohort-strata", Rows(c.rows));
    auto named = [&](const std::string& name) {
      for (const ChartSlot& s : d.chart_slots)
        if (s.name == name) return graph_[s.slot];
      return std::string("(no slot)");
    };
    EXPECT_EQ(named("pooled_ratio"), c.pooled_ratio) << c.rows.size();
    EXPECT_EQ(named("summary"), c.summary) << c.rows.size();
    EXPECT_EQ(named("strata"), std::to_string(c.rows.size()));
    EXPECT_EQ(named("stratum" + std::to_string(c.rows.size() + 1) + "_ratio"), "") << c.rows.size();
  }
}
