/*
 * Stores a row's rates, ratio and limits, and the summary ratio, as formatted graph texts, and
 * joins limits for the report lines. A ratio and its limits are tested separately, so a ratio can
 * stand with undefined limits. StratumLimits reads back what SetStratumRow stored, so the row must
 * be set first.
 */
#include "cohort/strata_row.h"

#include "cohort/strata_slots.h"
#include "ui/graph_text.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

void SetStratumRow(GraphText& g, int row, long double exposed, long double exposed_base, long double unexposed,
                   long double unexposed_base, const Estimate& ratio) {
  // For example, 5 cases on a base of 20 give 25. A base of 0 skips the division and leaves the
  // text untouched.
  if (exposed_base != 0) g.SetReal(StrataSlot(row, kStrataExposed), exposed * 100 / exposed_base, 1, 1);
  if (unexposed_base != 0) g.SetReal(StrataSlot(row, kStrataUnexposed), unexposed * 100 / unexposed_base, 1, 1);
  if (ratio.computed) g.SetReal(StrataSlot(row, kStrataRatio), ratio.value, 1, 2);
  else
    g.Set(StrataSlot(row, kStrataRatio), GetStr(kUndefKey));
  if (ratio.limits) {
    g.SetReal(StrataSlot(row, kStrataUpper), ratio.upper, 1, 2);
    g.SetReal(StrataSlot(row, kStrataLower), ratio.lower, 1, 2);
  } else {
    g.Set(StrataSlot(row, kStrataUpper), GetStr(kUndefKey));
    g.Set(StrataSlot(row, kStrataLower), GetStr(kUndefKey));
  }
}

void SetSummarySlots(GraphText& g, const Estimate& ratio) {
  if (ratio.computed)
    g.SetReal(kSummarySlot, ratio.value, 4, 2);
  else
    g.Set(kSummarySlot, GetStr(kUndefKey));
  if (ratio.limits) {
    g.SetReal(kSummaryLowerSlot, ratio.lower, 4, 2);
    g.SetReal(kSummaryUpperSlot, ratio.upper, 4, 2);
  } else {
    g.Set(kSummaryLowerSlot, GetStr(kUndefKey));
    g.Set(kSummaryUpperSlot, GetStr(kUndefKey));
  }
}

// The two texts are used only when `e` has limits, so they may hold anything otherwise.
std::string LimitsText(const Estimate& e, const std::string& lower, const std::string& upper, std::string_view separator) {
  return e.limits ? lower + std::string(separator) + upper : GetStr(kUndefKey);
}

std::string StratumLimits(const GraphText& g, int row, const Estimate& ratio, std::string_view separator) {
  return LimitsText(ratio, g[StrataSlot(row, kStrataLower)], g[StrataSlot(row, kStrataUpper)], separator);
}
