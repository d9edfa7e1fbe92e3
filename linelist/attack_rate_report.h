#pragma once
// The attack-rate table as a report, in the language in force: its title,
// the outcome (and strata), the line list's head (rows read, used, left
// out), one line per item under two rows of heads, the notes on the order,
// the test and the missing values; it names the methods of the numbers
// shown (ReportSink::Method), for the Methods block that closes a report
// (ui/compute_report.h's WriteMethodsBlock, written by the caller, as after
// any computation). Wider than a screen with the stratified columns: the pane scrolls
// across, and a printout keeps its lines whole.
//
//                         Exposed              Unexposed
//   Item = exposed      Ill  Total  AR %     Ill  Total  AR %    RR  95% CI ...
//   salad = yes          72    160  45.0      20    134  14.9  3.01  1.95, 4.66 ...

#include <string>

#include "linelist/attack_rate_table.h"

class ReportSink;

// `file` is the line list's name as shown.
void WriteAttackRateReport(const AttackRateTable& table, const std::string& file, ReportSink& report);

