#pragma once
// An estimate with its limits in three graph slots and in the columns of a
// report line. A value or limits that were not computed (numeric/estimate.h)
// read GetStr(kUndefKey) in their slots and in the report, never a stale number.

#include <string>
#include <string_view>

#include "numeric/estimate.h"

class GraphText;
class ReportSink;
struct ReportMethod;

// The value in `slot`, the lower limit in `slot` + 1 and the upper in
// `slot` + 2, each RealToStr(x, width, decimals) or GetStr(kUndefKey).
void SetEstimateSlots(GraphText& g, int slot, const Estimate& e, int width, int decimals);

// The slot's text followed by `unit` ("%"), or GetStr(kUndefKey) alone when the
// value was not computed, right-justified in `width`.
std::string ValueColumn(const GraphText& g, int slot, const Estimate& e, std::string_view unit, int width);
// "lower, upper" from the two slots after `slot`, or GetStr(kUndefKey) alone,
// right-justified in `width`.
std::string LimitsColumn(const GraphText& g, int slot, const Estimate& e, int width);

// GetStr(kUndefKey) without its leading spaces, for narrow columns and brackets.
std::string UndefinedText();

// Records the value under `name` and the limits under name_lower and
// name_upper, each only when computed; with limits, names their method
// `limits` (ui/report_methods.h) when given.
void RecordEstimate(ReportSink& report, const std::string& name, const Estimate& e,
                    const ReportMethod* limits = nullptr);
