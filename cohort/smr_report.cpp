/*
 * Echoes the two inputs, computes the SMR and passes the result to WriteSmrLines, which fills the
 * estimate slots; the slots of O and E are filled here.
 */
#include "cohort/smr_report.h"

#include <cstdint>

#include "cohort/smr_lines.h"
#include "cohort/standard_texts.h"
#include "numeric/standardised_rates.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

ComputeOutcome SmrReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& g) {
  const Settings& settings = CurrentSettings();
  // Read by position: the order is that of the form fields in SmrDescriptor.
  const long double observed = values.fields.at(0), expected = values.fields.at(1);
  report.Write("\n" + GetStr(kSmrTitle) + "\n\n");
  report.Write(PadRight(StripTilde(GetStr(kObservedLabel)), 25) +
               NumberColumn(IntToStr(static_cast<std::int32_t>(observed)), 12) + "\n");
  report.Write(PadRight(StripTilde(GetStr(kExpectedLabel)), 25) + NumberColumn(RealToStr(expected, 1, 3), 12) + "\n\n");
  SmrResult smr;
  // The inputs are already written at this point, so a refused report still shows them. The return
  // comes before any chart slot is set.
  if (Smr(static_cast<std::int32_t>(observed), expected, settings.AlphaRisk, settings.ZValue, smr) != kComputed) {
    report.Write(GetStr(kInvalidDataKey) + "\n");
    ShowDataError(ui, "\n" + GetStr(kNoExpected));
    return ComputeOutcome::DataError;
  }
  g.SetReal(kSmrObserved, observed, 1, 0);
  g.SetReal(kSmrExpected, expected, 1, 2);
  WriteSmrLines(smr, report, g);
  return ComputeOutcome::Reported;
}
