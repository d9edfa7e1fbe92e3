#pragma once
// The texts the stratified cohort and person-time reports share: a row's
// rates and ratio and the summary ratio in their graph texts
// (strata_slots.h), and limits as the report lines show them. What was not
// computed reads GetStr(kUndefKey).

#include <string>
#include <string_view>

#include "numeric/estimate.h"

class GraphText;

// The exposed and the unexposed rate per 100 of `row` (each only when its
// base is not 0), then its ratio and limits (1, 2).
void SetStratumRow(GraphText& g, int row, long double exposed, long double exposed_base, long double unexposed,
                   long double unexposed_base, const Estimate& ratio);

// The summary ratio and its limits (4, 2).
void SetSummarySlots(GraphText& g, const Estimate& ratio);

// lower + separator + upper, or GetStr(kUndefKey) alone when `e` has no limits.
std::string LimitsText(const Estimate& e, const std::string& lower, const std::string& upper, std::string_view separator);

// The limits of `row` from its texts, as LimitsText.
std::string StratumLimits(const GraphText& g, int row, const Estimate& ratio, std::string_view separator);
