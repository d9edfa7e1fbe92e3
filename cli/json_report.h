#pragma once
// A computed report as one JSON object:
//
//   {"line": 3,                                 (with --input: the input line)
//    "analysis": "cohort", "language": "eng", "confidence": "95%",
//    "inputs": {"a": 10, ...},
//    "rows": [[10, 90, 5, 95], ...],            (multi-row analyses)
//    "options": {"power": "80", "repeat": false, "exact": true},  (if any)
//    "report": ["line", ...],
//    "numbers": {"risk_ratio": 2, ...},
//    "methods": {"risk_ratio": "taylor_series", ...},  (the method of each
//                                   interval and test, by the value it names)
//    "graph_text": {"1": "2.00", ...},
//    "chart_slots": {"risk_ratio": "2.00", ...}}  (the named slots set)
//
// Numbers are written as JsonWriter writes them; one that is not finite is
// null. Only the graph texts that were set are listed. cli/run_schema.h
// describes the same object as a JSON Schema.

#include <string>

#include "analyses/run_inputs.h"
#include "cli/json_writer.h"
#include "ui/analysis_descriptor.h"
#include "ui/text_report.h"

struct ReportContext {
  const AnalysisDescriptor* analysis = nullptr;
  std::string language;
  std::string confidence;
};

// Appends the object to `json`; `line` > 0 puts the input line first.
void WriteReportJson(JsonWriter& json, const ReportContext& context, const RunInputs& inputs,
                     const TextReport& report, const GraphText& graph, long long line = 0);
