/*
 * Carries an estimate to a graph's slots, a report's columns and its recorded numbers, with one
 * undefined text wherever something was not computed. SetEstimateSlots must run first with the
 * same slot, because ValueColumn and LimitsColumn read back the text it stored.
 */
#include "ui/estimate_slots.h"

#include "ui/conversions.h"
#include "ui/graph_text.h"
#include "ui/language_strings.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

void SetEstimateSlots(GraphText& g, int slot, const Estimate& e, int width, int decimals) {
  if (e.computed)
    g.SetReal(slot, e.value, width, decimals);
  else
    g.Set(slot, GetStr(kUndefKey));
  // Limits count only beside a computed value; otherwise both slots are overwritten, so no earlier
  // numbers stay.
  if (e.computed && e.limits) {
    g.SetReal(slot + 1, e.lower, width, decimals);
    g.SetReal(slot + 2, e.upper, width, decimals);
  } else {
    g.Set(slot + 1, GetStr(kUndefKey));
    g.Set(slot + 2, GetStr(kUndefKey));
  }
}

std::string ValueColumn(const GraphText& g, int slot, const Estimate& e, std::string_view unit, int width) {
  return NumberColumn(e.computed ? g[slot] + std::string(unit) : GetStr(kUndefKey), width);
}

std::string LimitsColumn(const GraphText& g, int slot, const Estimate& e, int width) {
  return NumberColumn(e.computed && e.limits ? g[slot + 1] + LimitsSeparator() + g[slot + 2] : GetStr(kUndefKey),
                      width);
}

std::string UndefinedText() {
  const std::string& text = GetStr(kUndefKey);
  const std::size_t first = text.find_first_not_of(' ');
  // A text of nothing but spaces is returned unchanged.
  return first == std::string::npos ? text : text.substr(first);
}

void RecordEstimate(ReportSink& report, const std::string& name, const Estimate& e, const ReportMethod* limits) {
  if (!e.computed) return;
  report.Number(name, e.value);
  if (!e.limits) return;
  // The method is named only once limits are certain to follow.
  if (limits) report.Method(*limits);
  report.Number(name + "_lower", e.lower);
  report.Number(name + "_upper", e.upper);
}
