/*
 * Writes the SMR's three sets of limits and then the tests, from a result the caller has already
 * computed. Each estimate passes through the chart slots first, and the report prints the slot
 * texts, so report and chart show the same rounded figures while the sink receives the unrounded
 * ones.
 */
#include "cohort/smr_lines.h"

#include "cohort/standard_texts.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/graph_text.h"
#include "ui/language_strings.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

std::string ProbabilityText(long double p) { return PValueText(p, 6); }

void WriteSmrLines(const SmrResult& smr, ReportSink& report, GraphText& g, bool head) {
  if (head)
    report.Write(GetStr(kPointEstimatesKey) + ConfidenceLabel(CurrentSettings()) + GetStr(kConfidenceLimitsKey) +
                 "\n\n");
  report.Number("smr", smr.smr);
  // The entries hold references into smr, so the table must not outlive the call.
  const struct {
    int label, slot;
    const Estimate& e;
    const char* name;
    const ReportMethod& method;
  } methods[] = {{kSmrExactLine, kSmrExact, smr.exact, "smr_exact", kMethodSmrExact},
                 {kSmrMidPLine, kSmrMidP, smr.mid_p, "smr_mid_p", kMethodSmrMidP},
                 {kSmrByarLine, kSmrByar, smr.byar, "smr_byar", kMethodSmrByar}};
  for (const auto& m : methods) {
    // Must run before the lines below, which read the slots back: for mid-p, slot 4 holds the SMR,
    // 5 the lower and 6 the upper limit.
    SetEstimateSlots(g, m.slot, m.e, 1, 2);
    const std::string limits = m.e.limits ? "[" + g[m.slot + 1] + LimitsSeparator() + g[m.slot + 2] + "]" : UndefinedText();
    report.Write(NumberColumnLeft(GetStr(m.label), 25) + NumberColumnLeft(g[m.slot], 12) + limits + "\n");
    if (m.e.limits) {
      report.Number(std::string(m.name) + "_lower", m.e.lower);
      report.Number(std::string(m.name) + "_upper", m.e.upper);
      report.Method(m.method);
    }
  }

  report.Write("\n" + GetStr(kStatisticalTestsKey) + "\n\n");
  report.Method(kMethodSmrTests);
  auto p_line = [&](int label, long double p, const char* name) {
    report.Write(NumberColumnLeft(GetStr(label), 29) + ProbabilityText(p) + "\n");
    report.Number(name, p);
  };
  p_line(kOneSidedExact, smr.one_sided, "exact_one_sided");
  p_line(kTwoSidedExact, smr.two_sided, "exact_two_sided");
  p_line(kTwoSidedMidP, smr.mid_p_two_sided, "mid_p_two_sided");
  // The 17 and 12 characters add up to the 29 of p_line's label, which puts this probability in
  // the same column as those above.
  report.Write(NumberColumnLeft(GetStr(kByarTest), 17) + NumberColumnLeft("z=" + RealToStr(smr.byar_z, 1, 2), 12) +
               ProbabilityText(smr.byar_p) + "\n");
  report.Number("byar_z", smr.byar_z);
  report.Number("byar_p", smr.byar_p);
}
