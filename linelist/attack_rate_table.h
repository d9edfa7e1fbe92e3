#pragma once
// The attack-rate table of a foodborne outbreak from its line list: one row
// per exposure (food item), with the counts of the exposed and the
// unexposed, ill and in all, both attack rates, the risk ratio with its
// limits, the attributable fraction among the exposed and a test, sorted by
// the ratio (highest first, undefined ratios last). The case-control form
// gives the exposure among cases and controls and the odds ratio with its
// exact limits. With a stratifying column each row also has the
// Mantel-Haenszel ratio over its strata.
//
// Every number of a row is the one the two-by-two analysis reports on that
// row's four counts: the caller passes that analysis's descriptor (cohort
// or case-control) and, for the strata, the stratified one's (cohort-strata
// or case-control-strata), and each row runs its computation. The p is the
// uncorrected chi-square's, or Fisher's two-sided exact one when a count
// expected under independence is below 5.
//
// Which value is "ill" or "exposed": the one named (COL=VALUE), else of a
// two-valued column the one that says yes (yes/no, 1/0, true/false,
// oui/non, sí/no, in any case: cell_text.h's YesNoValue, read on the value
// labels where a data set has them), else the later of the two in sorted
// order (the larger of two numbers). Without named exposures every
// two-valued column but the outcome and the stratifying one is an exposure.
//
// Rows missing the outcome (or the stratum) are left out of the whole
// table; a row missing an exposure only of that exposure's row, which
// counts them. Refused (exit 2 in the runner), naming the column and its
// values: an outcome, or a named exposure without its value, that has not
// exactly two values; a value named that no row has; a stratifying column
// with fewer than two or more than kMaxTalliedStrata values; no exposure.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "linelist/exposure_tally.h"
#include "linelist/line_counts.h"
#include "ui/analysis_descriptor.h"
#include "ui/report_method.h"

enum class OutbreakDesign { Cohort, CaseControl };

struct AttackRateRequest {
  LineListFile file;
  ValueChoice outcome;
  std::vector<ValueChoice> exposures;  // empty: every two-valued column
  std::string by;                      // the stratifying column; empty: none
  std::vector<std::string> missing;    // more missing codes (--missing)
  OutbreakDesign design = OutbreakDesign::Cohort;
};

// The analyses each row is computed with.
struct AttackRateAnalyses {
  const AnalysisDescriptor* crude = nullptr;       // cohort or case-control
  const AnalysisDescriptor* stratified = nullptr;  // cohort-strata or case-control-strata
};

struct AttackRateRow {
  std::string column;
  std::string exposed;  // the value taken as exposed, as the report shows it
  // a exposed ill (cases), b exposed not ill (controls), c unexposed ill,
  // d unexposed not ill.
  std::int64_t a = 0, b = 0, c = 0, d = 0;
  std::int64_t missing = 0;  // rows left out of this row: the exposure missing
  bool fisher = false;       // p is Fisher's (an expected count below 5)
  // From the analysis, absent where it could not compute them: the percent
  // exposed ill and unexposed ill (cohort) or exposed among cases and
  // controls (case-control); the ratio (risk or odds) and its limits; the
  // attributable fraction among the exposed in percent; the p.
  std::optional<long double> percent_exposed, percent_unexposed;
  std::optional<long double> ratio, lower, upper;
  std::optional<long double> fraction;
  std::optional<long double> p;
  std::optional<long double> mh_ratio, mh_lower, mh_upper;
};

struct AttackRateTable {
  ReadStatus status;
  OutbreakDesign design = OutbreakDesign::Cohort;
  std::string outcome;      // the outcome column
  std::string ill;          // the value counted as ill (a case), as shown
  std::string by;           // the stratifying column, if any
  std::vector<std::string> strata;  // its values, as shown
  LineCounts counts;        // rows read, used, left out (outcome, stratum missing)
  std::vector<AttackRateRow> rows;  // sorted
  // The methods of the numbers shown, in the order of the table's columns.
  std::vector<const ReportMethod*> methods;
};

AttackRateTable MakeAttackRateTable(const AttackRateRequest& request, const AttackRateAnalyses& analyses);

// The value of a two-valued column taken as its "yes" (ill, exposed): the
// one that says yes, else the later in sorted order. `shown` is each
// value's text as the report shows it (its label). Returns 0 or 1.
std::size_t YesOfTwo(const std::string& first, const std::string& second, const std::string& first_shown,
                     const std::string& second_shown);
