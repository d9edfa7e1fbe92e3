// The exact-test window as the menu opens it from FisherDescriptor.
#include <gtest/gtest.h>

#include "platform/terminal/memory_terminal.h"
#include "platform/views/application.h"
#include "probability/fisher_descriptor.h"
#include "tests/support/language_file.h"
#include "tests/support/table_entry.h"
#include "ui/form_window.h"
#include "ui/language_strings.h"
#include "ui/two_by_two_window.h"

namespace {

// The terminal is declared before the application built on it, so it is also destroyed after it.
// The fixture never deletes the window.
class FisherWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTENG.RES"));
    app.Init();
    // Built on the first SetUp, once the language is loaded, and kept for later tests. The cast
    // below is unchecked: the null test catches a window that did not open, not one of another
    // type.
    static const AnalysisDescriptor fisher = FisherDescriptor();
    window = static_cast<T2x2Window*>(OpenDescriptorWindow(fisher));
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { SetCurrentStrings(StringList()); }

  MemoryTerminal terminal{80, 25};
  Application app{terminal};
  T2x2Window* window = nullptr;
};

}  // namespace

TEST_F(FisherWindowTest, WritesTheTableAndBothProbabilities) {
  EXPECT_EQ(window->Size().x, 75);
  EXPECT_EQ(window->Size().y, 17);
  EXPECT_EQ(window->helpCtx, 42);
  // One-sided adds the tables with 1 and 0 in the first cell: (2640 + 66) / 1961256 = 0.001380.
  // The column totals are equal, so the other tail is as large and two-sided gives twice that.
  ComputeTable(window, 1, 9, 11, 3);
  EXPECT_EQ(std::string(window->Output().Report()),
            " \n"
            "       Column 1  Column 2   Total\n"
            "Row 1         1         9      10\n"
            "Row 2        11         3      14\n"
            "Total        12        12      24\n"
            "\n"
            "Fisher exact test\n"
            "One-sided test           :0.001380\n"
            "Two-sided test           :0.002759\n"
            "\n"
            "Methods\n"
            "\n"
            "  Fisher exact test: two-sided sums the tables no\n"
            "    more probable (Fisher 1935)\n");
}

// The first row is 0 and 0. Focus is put on the last cell beforehand, so the final check passes
// only if the refusal moved it.
TEST_F(FisherWindowTest, RefusedTableWritesNoResultAndGoesBackToTheFirstCell) {
  ASSERT_NE(window->ViewAt(15, 5), nullptr);
  window->ViewAt(15, 5)->Select();  // the last cell
  // The error box ends at once: the test terminal has no key to give it.
  ComputeTable(window, 0, 0, 3, 4);
  const std::string report(window->Output().Report());
  EXPECT_EQ(report.find("Fisher exact test"), std::string::npos) << report;
  EXPECT_EQ(window->Current(), window->ViewAt(6, 3));
}
