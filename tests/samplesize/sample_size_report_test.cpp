/*
 * Checks sample sizes and power for cohort and case-control studies, and sizes for two
 * percentages, each as a table of inputs with either the full report or the refusal message. A
 * shared helper runs and compares each case, so the tests here only choose the language and list
 * the cases. The two halves are tied together: sizes found for 80% power are fed back into the
 * power analyses, which must return 80%. A change to one formula therefore has to be matched in
 * the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "samplesize/samplesize_descriptors.h"
#include "tests/support/english_test.h"
#include "tests/support/language_file.h"
#include "tests/support/report_run.h"
#include "ui/language_strings.h"

namespace {

using SampleSizeReportTest = EnglishTest;

// Choices: the significance level, then the power.
using Case = ReportCase;

}  // namespace

// The fields are the group ratio and then the two figures that fix the percentages being compared.
// The choices are positions in a list, not percentages: {1, 2} stands for 95% confidence with 80%
// power, {2, 3} for 99% with 90%.
TEST_F(SampleSizeReportTest, TwoGroupSizesInEnglish) {
  UseLanguage("KESTENG.RES");
  // In a cohort the exposed risk is the product, 2 × 10% = 20%; in a case-control study it follows
  // from the odds, 2 × 0.3 / (1 + 0.3) = 46.2% exposed among cases. The ratio multiplies the first
  // group: 128 × 4 = 512 unexposed, and 330 × 0.25 = 82.5, shown as 83. Each case has either a
  // report or a message, and the other string is empty. A message names all the limits that were
  // broken, so a relative risk of 1 with 0% ill gives two lines, while 20 × 10% = 200% has a
  // message of its own.
  static const Case cases[] = {
      {SampleSizeCohortDescriptor, {1, 2, 10}, {1, 2}, R"(

Sample size, cohort study


Ratio unexposed : exposed          :       1.0
Relative risk                      :       2.0
% ill among unexposed              :      10.0
Power                              :       80%
Confidence level                   :       95%
Exposed                            :       219
Unexposed                          :       219
Total #                            :       438
)", ""},
      // four unexposed subjects per exposed one: the exposed are group 1
      // (was 144 + 576, the groups swapped under their labels)
      {SampleSizeCohortDescriptor, {4, 2, 10}, {1, 2}, R"(

Sample size, cohort study


Ratio unexposed : exposed          :       4.0
Relative risk                      :       2.0
% ill among unexposed              :      10.0
Power                              :       80%
Confidence level                   :       95%
Exposed                            :       128
Unexposed                          :       512
Total #                            :       640
)", ""},
      {SampleSizeCaseControlDescriptor, {1, 2, 30}, {1, 2}, R"(

Sample size, case-control study


Ratio controls : cases             :       1.0
Odds ratio                         :       2.0
% exposed among controls           :      30.0
Power                              :       80%
Confidence level                   :       95%
Cases                              :       153
Controls                           :       153
Total #                            :       306
)", ""},
      // 99% and 90%: Fleiss n = 329.81 for group 1 (R 4.2)
      {SampleSizePercentsDescriptor, {0.25L, 30, 10}, {2, 3}, R"(

Sample size, Two percentages


Ratio group 2 : group 1            :      0.25
Percentage in group 1              :     30.0%
Percentage in group 2              :     10.0%
Power                              :       90%
Confidence level                   :       99%
Group 1                            :       330
Group 2                            :        83
Total #                            :       413
)", ""},
      {SampleSizeCohortDescriptor, {1, 1, 0}, {1, 2}, "", R"(Invalid data: 
Relative risk >0.05, <>1.0, <50.0
% ill among unexposed >0.0%, <100.0%)"},
      {SampleSizeCohortDescriptor, {0.05L, 2, 100}, {1, 2}, "", R"(Invalid data: 
Ratio unexposed : exposed >0.1, <10.0 
% ill among unexposed >0.0%, <100.0%)"},
      // the risk of the exposed would pass 100%
      {SampleSizeCohortDescriptor, {1, 20, 10}, {1, 2}, "", R"(Invalid data: 
Relative risk × % among the unexposed <100%)"},
      {SampleSizeCaseControlDescriptor, {1, 1, 30}, {1, 2}, "", R"(Invalid data: 
Odds ratio >0.05, <> 1, <50.0)"},
      // percentage 1 of 0: the percentages' message only
      {SampleSizePercentsDescriptor, {1, 0, 20}, {1, 2}, "", R"(Invalid data: 
Percentage in group 1 & 2 >0.0%, <100.0%)"},
      // equal percentages: the message names the percentages, not the ratio
      {SampleSizePercentsDescriptor, {1, 20, 20}, {1, 2}, "", R"(Invalid data: 
Percentage 2 : percentage 1 >0.05, <>1.0, <50.0)"},
      {SampleSizePercentsDescriptor, {1, 20, 100}, {1, 2}, "", R"(Invalid data: 
Percentage in group 1 & 2 >0.0%, <100.0%)"},
  };
  // The helper uses the language set at the top of the test, so all cases of one table share it.
  for (const auto& c : cases) CheckReportCase(c);
}

// The number in the first group comes first here, ahead of the ratio, and the only choice left is
// the confidence level, because power is now the result.
TEST_F(SampleSizeReportTest, PowerInEnglish) {
  UseLanguage("KESTENG.RES");
  // The five closing lines repeat the calculation for ratios 1 to 5 with the first group
  // unchanged, so the line for ratio 1 must agree with the main result whenever 1 was entered.
  // Power rises with the ratio but levels off: 100 cases go from 59.9% to 74.5% with a second
  // control each, and only from 82.9% to 84.5% with the fifth. With 10 exposed, the correction of
  // 12.5 at ratio 4 is more than the group itself, which is why that line reads "undef." instead
  // of a percentage. A risk of 12 × 10% = 120% is refused as it is for the sample size.
  static const Case cases[] = {
      // the size found for 80% has 80% (R 4.2: 80.006%); n' = 219 - 12.5
      // rounds half up at ratio 4
      {PowerCohortDescriptor, {219, 1, 2, 10}, {1}, R"(
Power, cohort study


Exposed                            :       219
Ratio unexposed : exposed          :       1.0
Relative risk                      :       2.0
% ill among unexposed              :      10.0
Confidence level                   :       95%
Power                              :     80.0%

Group ratio 1, Power               :     80.0%
Group ratio 2, Power               :     91.2%
Group ratio 3, Power               :     94.2%
Group ratio 4, Power               :     95.6%
Group ratio 5, Power               :     96.2%
)", ""},
      // too few subjects for the continuity correction: no power (was
      // the square root of a negative number)
      {PowerCohortDescriptor, {10, 1, 2, 10}, {1}, R"(
Power, cohort study


Exposed                            :        10
Ratio unexposed : exposed          :       1.0
Relative risk                      :       2.0
% ill among unexposed              :      10.0
Confidence level                   :       95%
Power                              :    undef.

Group ratio 1, Power               :    undef.
Group ratio 2, Power               :    undef.
Group ratio 3, Power               :    undef.
Group ratio 4, Power               :    undef.
Group ratio 5, Power               :    undef.
)", ""},
      // the exact inverse of the sample size: 153 cases, the size for 80%,
      // have 80% (R 4.2: 80.059%); 100 cases 59.88% (was 65.3% by the
      // uncorrected pooled formula, which the sample size does not use)
      {PowerCaseControlDescriptor, {153, 1, 2, 30}, {1}, R"(
Power, Case-control study


Cases                              :       153
Ratio controls : cases             :       1.0
Odds ratio                         :       2.0
% exposed among controls           :      30.0
Confidence level                   :       95%
Power                              :     80.1%

Group ratio 1, Power               :     80.1%
Group ratio 2, Power               :     90.8%
Group ratio 3, Power               :     93.9%
Group ratio 4, Power               :     95.2%
Group ratio 5, Power               :     96.0%
)", ""},
      {PowerCaseControlDescriptor, {100, 1, 2, 30}, {1}, R"(
Power, Case-control study


Cases                              :       100
Ratio controls : cases             :       1.0
Odds ratio                         :       2.0
% exposed among controls           :      30.0
Confidence level                   :       95%
Power                              :     59.9%

Group ratio 1, Power               :     59.9%
Group ratio 2, Power               :     74.5%
Group ratio 3, Power               :     80.1%
Group ratio 4, Power               :     82.9%
Group ratio 5, Power               :     84.5%
)", ""},
      // the cleared form is refused before anything is divided by zero
      {PowerCohortDescriptor, {0, 1, 0, 0}, {1}, "", R"(Invalid data: 
Relative risk >0.05, <>1.0, <50.0
% ill among unexposed >0.0%, <100.0%)"},
      {PowerCaseControlDescriptor, {2, 0.05L, 2, 30}, {1}, "", R"(Invalid data: 
Cases >1
Ratio controls : cases >0.1, <10.0 )"},
      {PowerCohortDescriptor, {100, 0.15L, 12, 10}, {1}, "", R"(Invalid data: 
Relative risk × % among the unexposed <100%)"},
  };
  // Inputs that are refused and inputs without a defined power go through the same helper, but the
  // second kind still expects a full report and no message.
  for (const auto& c : cases) CheckReportCase(c);
}

// The inputs repeat cases from the English tables, so the numbers must be the same, 219 per group
// and 59.9%, and only the words and the decimal sign may differ.
TEST_F(SampleSizeReportTest, FrenchAndSpanish) {
  UseLanguage("KESTFRA.RES");
  CheckReportCase({SampleSizeCohortDescriptor, {1, 2, 10}, {1, 2}, R"(

Taille d'échantillon, étude de cohorte


Rapport non exposés : exposés      :       1,0
Risque relatif                     :       2,0
% de malades chez non exposés      :      10,0
Puissance                          :       80%
Niveau de confiance                :       95%
Exposés                            :       219
Non exposés                        :       219
Total #                            :       438
)", ""});
  // The French case has been run and compared by now, so changing the language cannot affect it.
  UseLanguage("KESTSPA.RES");
  // The ratio number in the closing lines is whole and has no decimal sign, while the power beside
  // it takes the comma.
  CheckReportCase({PowerCaseControlDescriptor, {100, 1, 2, 30}, {1}, R"(
Potencia, Estudio de casos y controles


Casos                              :       100
Razón controles : casos            :       1,0
Odds ratio                         :       2,0
% de expuestos en controles        :      30,0
Nivel de confianza                 :       95%
Potencia                           :     59,9%

Razón de grupos 1, Potencia        :     59,9%
Razón de grupos 2, Potencia        :     74,5%
Razón de grupos 3, Potencia        :     80,1%
Razón de grupos 4, Potencia        :     82,9%
Razón de grupos 5, Potencia        :     84,5%
)", ""});
}
