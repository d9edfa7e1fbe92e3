#pragma once
// The lines the SMR and indirect standardisation share: the SMR with its
// exact, mid-p and Byar limits and the tests of the observed count against
// the expected one, written, recorded and put into the chart slots.
//
// Numbers recorded: smr, smr_exact_lower, smr_exact_upper, smr_mid_p_lower,
// smr_mid_p_upper, smr_byar_lower, smr_byar_upper, exact_one_sided,
// exact_two_sided, mid_p_two_sided, byar_z, byar_p.

#include <string>

#include "numeric/standardised_rates.h"

class GraphText;
class ReportSink;

// Chart slots of the SMR (the chart of both analyses reads them).
enum SmrSlot {
  kSmrExact = 1,  // the SMR, exact lower, upper (RealToStr(x, 1, 2))
  kSmrMidP = 4,   // the SMR, mid-p lower, upper
  kSmrByar = 7,   // the SMR, Byar's lower, upper
  kSmrObserved = 10,  // O (1, 0)
  kSmrExpected = 11,  // E (1, 2)
};

// A probability as the report prints it: "p=" and six decimals, or
// "p<0.000001" below them.
std::string ProbabilityText(long double p);

// With `head`, the line of the confidence level first.
void WriteSmrLines(const SmrResult& smr, ReportSink& report, GraphText& g, bool head = true);
