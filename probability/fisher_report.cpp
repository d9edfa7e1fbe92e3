/*
 * Runs the exact test under a progress ruler and reports its one-sided and two-sided
 * probabilities. The status of the enumeration decides the path: refusal and cancellation each
 * show a box and return, and any other status goes on to write and record both values.
 */
#include "probability/fisher_report.h"

#include <string>

#include "numeric/fisher_exact.h"
#include "ui/conversions.h"
#include "ui/interaction.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kFisherExactTestKey = 400;         // "Fisher exact test"
constexpr int kComputationStoppedUserKey = 466;  // "Computation stopped by the user."

}  // namespace

ComputeOutcome FisherReport(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, ReportSink& report,
                            Interaction& ui) {
  long double one = 0, two = 0;
  // FisherExact2x2 fills one and two by reference and is handed the ruler's progress callback.
  // Both failing cases return from inside the switch, so their starting zeros are never reported
  // as probabilities after a refusal or a cancelled run.
  switch (OnRuler(ui, GetStr(kComputingKey),
                  [&](const auto& progress) { return FisherExact2x2(a, b, c, d, one, two, progress); })) {
    case kFisherRefused:
      ShowDataErrors(ui, {StripTilde(GetStr(kNoRowColumnGroupKey))});
      return ComputeOutcome::DataError;
    case kFisherCancelled:
      ui.MessageBox("\n\x03" + StripTilde(GetStr(kComputationStoppedUserKey)), mfError | mfOKButton, &kDataErrorBox);
      return ComputeOutcome::Cancelled;
    default:
      break;
  }
  report.Write(GetStr(kFisherExactTestKey) + "\n");
  report.Write(PadRight(GetStr(kOneSidedTestKey), 25) + ":" + PValueToStr(one, 8, 6) + "\n");
  report.Method(kMethodFisherExact);
  report.Number("fisher_one_sided", one);
  report.Write(PadRight(GetStr(kTwoSidedTestKey), 25) + ":" + PValueToStr(two, 8, 6) + "\n");
  report.Number("fisher_two_sided", two);
  return ComputeOutcome::Reported;
}
