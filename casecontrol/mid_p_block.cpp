/*
 * Prints the conditional odds ratio and the mid-p test so that the text lines always appear, while
 * numbers and methods are recorded only for results that exist. The two functions share no state:
 * the first is handed a finished estimate with its status, the second runs the test itself from
 * the four counts.
 */
#include "casecontrol/mid_p_block.h"

#include <string>

#include "numeric/exact_odds_ratio.h"
#include "numeric/mid_p_test.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/language_strings.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"

namespace {

constexpr int kConditionalEstimate = 566;
constexpr int kMidPHeading = 2070;
constexpr int kMidPOneSided = 2071;
constexpr int kMidPTwoSided = 2072;

// The test's method, named here as only this block prints it.
constexpr ReportMethod kMethodMidPTest{"mid_p_two_sided", "conditional_mid_p_twice_smaller", 2085};


}  // namespace

void WriteConditionalEstimate(int err, long double cmle, ReportSink& report) {
  std::string estimate = RealToStr(cmle, 0, 4);
  if (err != 0) {
    estimate = UndefinedText();
  } else if (cmle >= ExactOddsRatio::kDefaultInfinity) {
    estimate = "inf.";
  } else {
    report.Number("cmle_odds_ratio", cmle);
  }
  // Depends on the status alone, so an infinite estimate still names its method although it
  // records no number.
  if (err == 0) report.Method(kMethodOddsRatioCmle);
  report.Write("\n" + PadRight(GetStr(kConditionalEstimate), 35) + NumberColumn(estimate, 12) + "\n");
}

void WriteMidPTest(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, ReportSink& report) {
  MidPTest test;
  // One status covers both probabilities: if the test fails, both lines read undefined and nothing
  // is recorded.
  const bool computed = MidPExactTest(a, b, c, d, test) == kComputed;
  report.Write("\n" + GetStr(kMidPHeading) + "\n\n");
  report.Write(PadRight(GetStr(kMidPOneSided), 35) + (computed ? PValueToStr(test.one_sided, 1, 6) : UndefinedText()) +
               "\n");
  report.Write(PadRight(GetStr(kMidPTwoSided), 35) + (computed ? PValueToStr(test.two_sided, 1, 6) : UndefinedText()) +
               "\n");
  if (computed) {
    report.Method(kMethodMidPTest);
    report.Number("mid_p_one_sided", test.one_sided);
    report.Number("mid_p_two_sided", test.two_sided);
  }
}
