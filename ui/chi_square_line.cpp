/*
 * Turns a chi-square into its probability at one degree of freedom, then stores, records and
 * prints the pair.
 */
#include "ui/chi_square_line.h"

#include "numeric/distributions.h"
#include "ui/conversions.h"
#include "ui/graph_text.h"
#include "ui/language_strings.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

void ChiSquareLine(NumericStatus status, long double chi, int label, int slot, const char* name,
                   const char* p_name, ReportSink& report, GraphText& g) {
  long double p = 0;
  // If either status fails, both slots read as undefined and neither number is recorded.
  if (status == kComputed && ChiSquareProb(chi, 1, p) == kComputed) {
    g.SetReal(slot, chi, 1, 2);
    g.SetPValue(slot + 1, p, 1, 6);
    report.Number(name, chi);
    report.Number(p_name, p);
  } else {
    g.Set(slot, GetStr(kUndefKey));
    g.Set(slot + 1, GetStr(kUndefKey));
  }
  // The text comes from the slots, so both branches share it.
  report.Write(PadRight(GetStr(label), 20) + NumberColumnLeft(" X²:" + g[slot], 11) + NumberColumn("p:" + g[slot + 1], 12) +
               "\n");
}
