/*
 * Runs FisherReport on a scripted user interface and checks its three endings: a report with both
 * probabilities, an error box for a refused table, and a notice after a cancelled ruler. The
 * fixture installs a few numbered texts before each test, and the expected messages are made up of
 * these. Without a result the report has to stay empty.
 */
#include "probability/fisher_report.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_interaction.h"
#include "ui/language_strings.h"
#include "ui/text_report.h"

namespace {

// The few texts the exact-test report uses.
class FisherReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StringList list;
    ASSERT_TRUE(list.Parse("350\tData error\n194\tTwo or more cells are ~0~.\n400\tFisher exact test\n"
                           "464\tOne-sided\n465\tTwo-sided\n466\t~Stopped~ by the user\n467\tComputing\n",
                           nullptr));
    SetCurrentStrings(std::move(list));
  }
  // Puts an empty list in place of the texts so that none carry over into the next test.
  void TearDown() override { SetCurrentStrings(StringList()); }

  TextReport report;
  ScriptedInteraction ui;
};

}  // namespace

TEST_F(FisherReportTest, WritesBothProbabilities) {
  EXPECT_EQ(FisherReport(1, 9, 11, 3, report, ui), ComputeOutcome::Reported);
  EXPECT_EQ(report.Text(),
            "Fisher exact test\n"
            "One-sided                :0.001380\n"
            "Two-sided                :0.002759\n");
  EXPECT_TRUE(ui.boxes.empty());
  ASSERT_NE(report.Find("fisher_two_sided"), nullptr);
  // The text rounds to six decimals, 0.002759; the recorded number keeps full precision.
  EXPECT_NEAR(static_cast<double>(*report.Find("fisher_two_sided")), 0.00275945618522008, 1e-15);
  EXPECT_EQ(ui.ruler_titles, std::vector<std::string>{"Computing"});
}

TEST_F(FisherReportTest, RefusedTableShowsAnErrorBoxAndNoReport) {
  EXPECT_EQ(FisherReport(0, 0, 3, 4, report, ui), ComputeOutcome::DataError);
  ASSERT_EQ(ui.boxes.size(), 1u);
  // The tildes around the 0 in text 194 do not appear in the box.
  EXPECT_EQ(ui.boxes[0].msg, "Data error\nTwo or more cells are 0.");
  EXPECT_EQ(ui.boxes[0].options & 3, mfError);
  EXPECT_TRUE(ui.boxes[0].has_bounds);
  EXPECT_EQ(ui.boxes[0].bounds.ax, 10);
  EXPECT_EQ(ui.boxes[0].bounds.by, 20);
  EXPECT_EQ(report.Text(), "");
}

TEST_F(FisherReportTest, CancelledTestSaysSoAndWritesNoResult) {
  ui.cancel_after_steps = 1;
  EXPECT_EQ(FisherReport(400, 6000, 3000, 90000, report, ui), ComputeOutcome::Cancelled);
  ASSERT_EQ(ui.boxes.size(), 1u);
  // The escape \x03 ends at S only because S is no hex digit; a text starting with A to F would be
  // absorbed into it.
  EXPECT_EQ(ui.boxes[0].msg, "\n\x03Stopped by the user");
  EXPECT_EQ(report.Text(), "");
  EXPECT_TRUE(report.Numbers().empty());
}
