/*
 * Works out a vaccine efficacy from two percentages, writing it as report text and into the graph
 * slots the chart reads. Both inputs are stored and formatted before they are checked, so a
 * refused pair still appears in the report and the graph. CasesVaccinated turns the same relation
 * round to give the chart its curves.
 */
#include "casecontrol/vaccine_screening_report.h"

#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kPercentVaccinatedPopulationPPVKey = 422;  // "% ~v~accinated in population (PPV)"
constexpr int kPercentVaccinatedAmongCasesKey = 423;     // "% vaccinated among cases (PCV)"

}  // namespace

ComputeOutcome VaccineScreeningReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                      GraphText& g) {
  (void)ui;
  const long double ppv = values.fields.at(0), pcv = values.fields.at(1);
  g.SetReal(kSlotPopulationVaccinated, ppv, 1, 2);
  g.SetReal(kSlotCasesVaccinated, pcv, 1, 2);
  std::string out = "\n" + GetStr(kVaccineEfficacyKey) + "\n\n" +
                    PadRight(StripTilde(GetStr(kPercentVaccinatedPopulationPPVKey)) + ":", 35) +
                    NumberColumn(RealToStr(ppv, 5, 2), 10) + "\n" +
                    PadRight(StripTilde(GetStr(kPercentVaccinatedAmongCasesKey)) + ":", 35) +
                    NumberColumn(RealToStr(pcv, 5, 2), 10) + "\n";
  // 100 itself is refused too: the odds of a share of 1 are infinite.
  if (!(ppv > 0 && ppv < 100 && pcv > 0 && pcv <= ppv)) {
    // NaN in either input ends here too, since it fails the comparisons being negated. No number
    // is recorded on this path.
    g.Set(kSlotVaccineEfficacy, GetStr(kUndefKey));
    report.Write(out + GetStr(kInvalidDataKey) + "0 < PCV <= PPV < 100\n");
    return ComputeOutcome::Reported;
  }
  const long double p = ppv / 100, c = pcv / 100;
  // PPV 50 and PCV 20 give 1 - 0.25 * 1 = 0.75, so 75%. The check above keeps both divisors above
  // zero.
  const long double ve = (1 - c / (1 - c) * ((1 - p) / p)) * 100;
  g.SetReal(kSlotVaccineEfficacy, ve, 1, 2);
  report.Write(out + PadRight(GetStr(kVaccineEfficacyKey), 35) + NumberColumn(RealToStr(ve, 5, 2) + "%", 10) + "\n");
  report.Number("vaccine_efficacy", ve);
  report.Method(kMethodScreeningEfficacy);
  return ComputeOutcome::Reported;
}

// For x = 0.5 and k = 75 this is 12.5 / 62.5 = 0.2. At x = 1 the divisor is 100 - k, so k must
// stay below 100.
long double CasesVaccinated(long double x, long double k) { return (100 - k) * x / (100 - k * x); }

std::vector<ChartSlot> VaccineScreeningChartSlots() {
  return {
      {"ppv", kSlotPopulationVaccinated}, {"pcv", kSlotCasesVaccinated}, {"vaccine_efficacy", kSlotVaccineEfficacy}};
}
