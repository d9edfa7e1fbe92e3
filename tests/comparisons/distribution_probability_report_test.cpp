/*
 * Checks the probability reports for a chi-square and a Student t value with their degrees of
 * freedom, typed as fields. Each valid run is compared twice, as printed text and as recorded
 * values against R; refused input must give a message and leave the report empty.
 */
#include "comparisons/distribution_probability_report.h"

#include <gtest/gtest.h>

#include "tests/comparisons/report_fixture.h"

namespace {

using DistributionProbabilityTest = ReportTest;

TEST_F(DistributionProbabilityTest, ChiSquareUpperTail) {
  // R: pchisq(3.84, 1, lower.tail = FALSE) 0.0500435.
  ASSERT_EQ(RunFields(ChiSquareProbabilityReport, {3.84L, 1}), ComputeOutcome::Reported);
  EXPECT_EQ(report.Text(),
      "\n\n"
      "Chi-square probability\n"
      "\n"
      "Chi-square value               3.84\n"
      "Degrees of freedom                1\n"
      "Probability                0.050044\n");
  // The text rounds to six decimals; the recorded value keeps its precision, hence the much
  // tighter tolerance.
  EXPECT_CLOSE(Number("p"), 0.0500435212487052L, 1e-13L);
}

TEST_F(DistributionProbabilityTest, StudentTGivesBothTailsEachLabelled) {
  // R: 2 * pt(-2.228, 10) 0.0500118, pt(2.228, 10, lower.tail = FALSE)
  // 0.0250059 (not the lower cumulative 0.975).
  ASSERT_EQ(RunFields(StudentTProbabilityReport, {2.228L, 10}), ComputeOutcome::Reported);
  EXPECT_EQ(report.Text(),
      "\n\n"
      "Student t probability\n"
      "\n"
      "Student t value                2.23\n"
      "Degrees of freedom               10\n"
      "Two-sided p, P(|T| >= t)   0.050012\n"
      "Upper tail p, P(T >= t)    0.025006\n");
  EXPECT_CLOSE(Number("p_two_sided"), 0.0500117718171113L, 1e-13L);
  // By symmetry this is half the two-sided value.
  EXPECT_CLOSE(Number("p_upper"), 0.0250058859085557L, 1e-13L);
}

TEST_F(DistributionProbabilityTest, AStatisticOfZeroIsValid) {
  ASSERT_EQ(RunFields(ChiSquareProbabilityReport, {0, 3}), ComputeOutcome::Reported);
  // All of the chi-square distribution lies at or above 0, and half of the t distribution, so
  // these results are exact.
  EXPECT_EQ(Number("p"), 1);
  ASSERT_EQ(RunFields(StudentTProbabilityReport, {0, 3}), ComputeOutcome::Reported);
  EXPECT_EQ(Number("p_two_sided"), 1);
  EXPECT_EQ(Number("p_upper"), 0.5L);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DistributionProbabilityTest, NoDegreesOfFreedomIsRefusedWithNothingWritten) {
  // The statistic 2 is acceptable, so the zero degrees of freedom alone cause the refusal.
  for (auto compute : {ChiSquareProbabilityReport, StudentTProbabilityReport}) {
    EXPECT_EQ(RunFields(compute, {2, 0}), ComputeOutcome::DataError);
    EXPECT_EQ(Message(), "Invalid data: \nDegrees of freedom >=1 & <256");
    EXPECT_EQ(report.Text(), "");
  }
}

}  // namespace
