#pragma once
// Records an estimate the report shows: its value under `name` when
// computed, and its limits under name_lower and name_upper when computed.

#include <string>

#include "numeric/estimate.h"
#include "ui/report_sink.h"

inline void RecordEstimate(ReportSink& report, const std::string& name, const Estimate& e) {
  if (!e.computed) return;
  report.Number(name, e.value);
  if (!e.limits) return;
  report.Number(name + "_lower", e.lower);
  report.Number(name + "_upper", e.upper);
}
