#pragma once
// The report line of a chi-square and its probability, shared by the
// two-by-two analyses:
//   "Uncorrected         X²:1.80      p:0.179712"
// The statistic (1, 2) and probability (1, 6) go to graph slots `slot` and
// `slot` + 1, and are recorded under `name` and `p_name`; a chi-square that
// was not computed (status not kComputed) reads GetStr(kUndefKey) in both.

#include "numeric/status.h"

class GraphText;
class ReportSink;

void ChiSquareLine(NumericStatus status, long double chi, int label, int slot, const char* name,
                   const char* p_name, ReportSink& report, GraphText& g);
