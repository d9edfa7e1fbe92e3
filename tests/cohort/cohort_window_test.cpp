// The cohort two-by-two window, in its two readings, as the menu opens it
// from the descriptors of the list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "analyses/analysis_list.h"
#include "cli/runner.h"
#include "platform/terminal/memory_terminal.h"
#include "platform/views/application.h"
#include "platform/views/desktop.h"
#include "tests/support/language_file.h"
#include "tests/support/table_entry.h"
#include "ui/form_window.h"
#include "ui/language_strings.h"
#include "ui/two_by_two_window.h"

namespace {

// Opens each two-by-two window from the descriptor found by its name, computes tables in it, and
// compares the screen, the report pane and the graph texts with fixed strings or with the
// command-line runner's output. The fixture loads the English texts before it starts the
// application, since the expected strings are English. The name must be in the analysis list,
// because the result of the lookup is dereferenced at once.
T2x2Window* OpenCohort2x2Window() { return static_cast<T2x2Window*>(OpenDescriptorWindow(*FindAnalysis("cohort"))); }
T2x2Window* OpenCohortVaccineWindow() {
  return static_cast<T2x2Window*>(OpenDescriptorWindow(*FindAnalysis("cohort-vaccine")));
}

// The program's English texts, an 80 x 25 screen and its application.
class CohortWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTENG.RES"));
    app.Init();
  }
  // An empty list replaces the texts, so the next test does not start with this one's.
  void TearDown() override { SetCurrentStrings(StringList()); }

  // KESTRAVO_SOURCE_DIR must be set, as a std::string cannot be built from a null pointer.
  static std::string LangDir() { return std::string(std::getenv("KESTRAVO_SOURCE_DIR")) + "/lang"; }

  // Declared before app, which takes it in its initialiser: members are constructed in order of
  // declaration.
  MemoryTerminal terminal{80, 25};
  Application app{terminal};
};

}  // namespace

TEST_F(CohortWindowTest, ShowsTheTableHeadsOfItsReading) {
  T2x2Window* w = OpenCohort2x2Window();
  ASSERT_NE(w, nullptr);
  app.Redraw();
  const std::string screen = terminal.Text();
  EXPECT_NE(screen.find("Cohort study, two-by-two table"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Ill+     Ill-"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Exp+"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Exp-"), std::string::npos) << screen;
  EXPECT_EQ(w->helpCtx, 25);

  T2x2Window* v = OpenCohortVaccineWindow();
  ASSERT_NE(v, nullptr);
  app.Redraw();
  const std::string vaccine = terminal.Text();
  EXPECT_NE(vaccine.find("Vaccine efficacy cohort study"), std::string::npos) << vaccine;
  EXPECT_NE(vaccine.find("Vac+"), std::string::npos) << vaccine;
  EXPECT_EQ(v->helpCtx, 75);
}

TEST_F(CohortWindowTest, ReportInThePaneIsTheRunnersReport) {
  struct Case {
    T2x2Window* (*open)();
    const char* analysis;
  };
  static const Case cases[] = {{OpenCohort2x2Window, "cohort"}, {OpenCohortVaccineWindow, "cohort-vaccine"}};
  for (const auto& c : cases) {
    T2x2Window* w = c.open();
    ASSERT_NE(w, nullptr);
    // Both rows sum to 1000 (4 + 996 and 40 + 960), the total expected in graph text 10.
    ComputeTable(w, 4, 996, 40, 960);
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine({"run", c.analysis, "4", "996", "40", "960"}, out, err, SearchPath({LangDir()})), 0);
    SetUp();  // the runner loaded its own copy of the texts
    // The pane keeps the first end mark as a space before the report.
    EXPECT_EQ(std::string(w->Output().Report()), " " + out.str()) << c.analysis;
    EXPECT_EQ(w->GraphText[10], "1000");
  }
}

TEST_F(CohortWindowTest, TwoComputationsAccumulateInThePane) {
  T2x2Window* w = OpenCohort2x2Window();
  ASSERT_NE(w, nullptr);
  ComputeTable(w, 10, 90, 5, 95);
  const std::string first(w->Output().Report());
  // Equal risks, 10/100 in both rows, give a ratio of 1.00, where the first table gave 0.10 / 0.05
  // = 2.00.
  ComputeTable(w, 10, 90, 10, 90);
  const std::string both(w->Output().Report());
  EXPECT_EQ(both.substr(0, first.size()), first);
  // The search starts where the first report ends, so only the second can match.
  EXPECT_NE(both.find("Relative risk                    1.00     0.44, 2.30", first.size()), std::string::npos)
      << both;
  EXPECT_EQ(w->GraphText[1], "1.00");  // the chart follows the last report
  EXPECT_EQ(w->GraphText[11], GetStr(513)) << "no fraction left from the first table";
}
