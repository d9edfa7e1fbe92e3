#pragma once
// A computed report as one JSON object:
//
//   {"analysis": "cohort", "language": "eng", "confidence": "95%",
//    "inputs": {"a": 10, ...},
//    "rows": [[10, 90, 5, 95], ...],            (multi-row analyses)
//    "options": {"power": "80", "repeat": false, "exact": true},  (if any)
//    "report": ["line", ...],
//    "numbers": {"risk_ratio": 2.0, ...},
//    "methods": {"risk_ratio": "taylor_series", ...},  (the method of each
//                                   interval and test, by the value it names)
//    "graph_text": {"1": "2.00", ...},
//    "chart_slots": {"risk_ratio": "2.00", ...}}  (the named slots set)
//
// Numbers are written with 21 significant digits, the full precision of a
// long double; one that is not finite is null. Only the graph texts that
// were set are listed.

#include <string>
#include <vector>

#include "ui/analysis_descriptor.h"
#include "cli/run_inputs.h"
#include "ui/text_report.h"

// `s` as a JSON string, quotes included.
std::string JsonString(std::string_view s);

std::string ReportJson(const AnalysisDescriptor& analysis, const RunInputs& inputs, const std::string& language,
                       const std::string& confidence, const TextReport& report, const GraphText& graph);
