#pragma once
// A computed report as one JSON object:
//
//   {"analysis": "cohort", "language": "eng", "confidence": "95%",
//    "inputs": {"a": 10, ...},
//    "report": ["line", ...],
//    "numbers": {"risk_ratio": 2.0, ...},
//    "graph_text": {"1": "2.00", ...}}
//
// Numbers are written with 21 significant digits, the full precision of a
// long double; one that is not finite is null. Only the graph texts that
// were set are listed.

#include <string>
#include <vector>

#include "ui/analysis_registry.h"
#include "ui/text_report.h"

std::string ReportJson(const Analysis& analysis, const std::vector<long double>& values, const std::string& language,
                       const std::string& confidence, const TextReport& report, const GraphText& graph);
