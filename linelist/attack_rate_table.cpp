/*
 * Computes an outbreak's attack-rate table from a line list. MakeAttackRateTable has the file
 * tallied once, settles which outcome value is ill and which exposure value is exposed, turns each
 * exposure's cells to that orientation and hands them to ComputeRow. ComputeRow runs the caller's
 * analyses on the counts and reads ratios, limits and p back by the names they recorded, so the
 * table does not work out those statistics itself. The rows are then sorted and the methods met on
 * the way listed once. A refusal at any step returns the table with its status set.
 */
#include "linelist/attack_rate_table.h"

#include <algorithm>
#include <cmath>

#include "linelist/cell_text.h"
#include "ui/graph_text.h"
#include "ui/quiet_interaction.h"
#include "ui/report_methods.h"
#include "ui/settings.h"
#include "ui/text_report.h"

namespace {

// Counts below this expected under independence send a row to Fisher's test.
constexpr long double kLeastExpected = 5;

// The analyses' questions ask for results the table does not show (the
// conditional estimate of the strata): each is answered no.
class TableInteraction : public QuietInteraction {
 public:
  // The default is ignored on purpose: a question that would be answered yes by default is
  // answered no as well.
  bool Ask(std::string_view question, const std::string& text, bool byDefault) override {
    (void)question;
    (void)text;
    (void)byDefault;
    return false;
  }
};

// The quotes make an empty value or one with blanks visible in a refusal. Two values come out as
// "no", "yes".
std::string ValuesText(const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + ("\"" + values[i] + "\"");
  return out;
}

// The form's values of a computation: the counts as its fields (crude) or
// rows (strata), every choice and check as a cleared form has it.
AnalysisValues FormValues(const AnalysisDescriptor& analysis) {
  // The values carry no names, so they must follow the order of the descriptor's own choices,
  // checks and fields.
  AnalysisValues v;
  // The confidence level comes from the settings and not from the form's default, so that the
  // limits fit the level the report prints over them.
  for (const ChoiceSpec& c : analysis.form.choices)
    v.choices.push_back(c.confidence_level ? CurrentSettings().AlphaIndex : c.default_index);
  for (const CheckSpec& c : analysis.form.checks) v.checks.push_back(c.default_on);
  for (const FieldSpec& f : analysis.form.fields) v.fields.push_back(f.initial);
  return v;
}

// Turns a name the analysis did not record into an absent value. The number is copied out, so it
// outlives the report it came from.
std::optional<long double> Recorded(const TextReport& report, const std::string& name) {
  const long double* v = report.Find(name);
  if (!v) return std::nullopt;
  return *v;
}

bool Named(const TextReport& report, const ReportMethod& method) {
  const auto& m = report.Methods();
  // Methods are compared by address: each is one shared object, and a copy with the same text
  // would not be found.
  return std::find(m.begin(), m.end(), &method) != m.end();
}

void AddMethod(std::vector<const ReportMethod*>& methods, const ReportMethod& method) {
  if (std::find(methods.begin(), methods.end(), &method) == methods.end()) methods.push_back(&method);
}

// The exposed (cells[.][0]) and unexposed (cells[.][1]) counts, ill
// (cells[.][.][0]) and not, of every stratum.
std::vector<StratumCells> Oriented(const std::vector<StratumCells>& tallied, std::size_t strata, std::size_t exposed,
                                   std::size_t ill) {
  // Starts at zero, so a stratum in which this exposure has no tallied cells still counts as an
  // empty two-by-two table.
  std::vector<StratumCells> out(strata, StratumCells{});
  // With exposed = 1 and ill = 0, the tallied cell [1][0] becomes [0][0], the count a, and [0][1]
  // becomes [1][1], the count d.
  for (std::size_t s = 0; s < tallied.size() && s < strata; ++s)
    for (std::size_t e = 0; e < 2; ++e)
      for (std::size_t o = 0; o < 2; ++o)
        out[s][e == exposed ? 0 : 1][o == ill ? 0 : 1] = tallied[s][e][o];
  return out;
}

// Gathered over all rows, so that the methods can be listed in a fixed order whatever row first
// used them.
struct MethodsSeen {
  bool ratio = false, fraction = false, pearson = false, fisher = false, summary = false;
};

// Adds the strata up to the crude counts, runs the crude analysis on them, then the stratified one
// on the strata as they are. Expects a row whose counts are still zero. Numbers an analysis does
// not give stay absent.
void ComputeRow(AttackRateRow& row, const std::vector<StratumCells>& strata, const AttackRateAnalyses& analyses,
                OutbreakDesign design, MethodsSeen& seen) {
  for (const StratumCells& s : strata) {
    row.a += s[0][0];
    row.b += s[0][1];
    row.c += s[1][0];
    row.d += s[1][1];
  }
  const long double a = static_cast<long double>(row.a), b = static_cast<long double>(row.b);
  const long double c = static_cast<long double>(row.c), d = static_cast<long double>(row.d);
  const long double n = a + b + c + d;
  // Without any rows there is nothing to divide by, and the row keeps the chi-square choice.
  if (n > 0) {
    const long double expected[] = {(a + b) * (a + c) / n, (a + b) * (b + d) / n, (c + d) * (a + c) / n,
                                    (c + d) * (b + d) / n};
    // Counts of 3, 7, 2 and 8 expect 10 * 5 / 20 = 2.5 in the smallest cell, so Fisher's test is
    // taken. Counts of 72, 88, 20 and 114 expect about 41.9 there and keep the chi-square.
    row.fisher = *std::min_element(std::begin(expected), std::end(expected)) < kLeastExpected;
  }
  TableInteraction ui;
  GraphText graph;
  TextReport report;
  // The crude descriptor must not be null, and its form has to start with the four counts in the
  // order a, b, c, d; with fewer fields the at() calls throw.
  AnalysisValues values = FormValues(*analyses.crude);
  values.fields.at(0) = a;
  values.fields.at(1) = b;
  values.fields.at(2) = c;
  values.fields.at(3) = d;
  // If the analysis reports nothing, the row keeps its counts, has no ratio and so sorts to the
  // end.
  if (analyses.crude->compute(values, report, ui, graph) == ComputeOutcome::Reported) {
    const bool cohort = design == OutbreakDesign::Cohort;
    const auto scale = Recorded(report, "scale");
    auto percent = [&](const char* name) -> std::optional<long double> {
      const auto v = Recorded(report, name);
      // The rates are recorded per `scale`: 450 with a scale of 1000 becomes 45 percent. Without a
      // usable scale the percent is absent rather than wrong by some factor.
      if (!v || !scale || *scale == 0) return std::nullopt;
      return *v * 100 / *scale;
    };
    row.percent_exposed = percent(cohort ? "attack_rate_exposed" : "exposure_cases");
    row.percent_unexposed = percent(cohort ? "attack_rate_unexposed" : "exposure_controls");
    const std::string ratio = cohort ? "risk_ratio" : "odds_ratio";
    row.ratio = Recorded(report, ratio);
    // The two designs record their limits under different names; for case-control the exact ones
    // are read.
    row.lower = Recorded(report, cohort ? ratio + "_lower" : "exact_lower");
    row.upper = Recorded(report, cohort ? ratio + "_upper" : "exact_upper");
    row.fraction = Recorded(report, "attributable_fraction");
    // Has to follow the choice of test above, since the report's test column is written from the
    // same flag.
    row.p = Recorded(report, row.fisher ? "fisher_two_sided" : "chi_square_p");
    seen.ratio = seen.ratio || Named(report, cohort ? kMethodRiskRatioTaylor : kMethodOddsRatioExact);
    // A method counts as seen only if the analysis named it, and this one only if the row also has
    // a fraction to show.
    seen.fraction = seen.fraction || (row.fraction && Named(report, kMethodFractionFromRatio));
    if (row.p) (row.fisher ? seen.fisher : seen.pearson) = true;
  }
  // A single stratum is the crude table again, so there is no summary to compute. This also covers
  // a request without a stratifying column.
  if (!analyses.stratified || strata.size() < 2) return;
  TextReport strata_report;
  AnalysisValues by = FormValues(*analyses.stratified);
  // One row per stratum in the same order a, b, c, d as the crude fields, including strata with
  // empty cells.
  for (const StratumCells& s : strata)
    by.rows.push_back({static_cast<long double>(s[0][0]), static_cast<long double>(s[0][1]),
                       static_cast<long double>(s[1][0]), static_cast<long double>(s[1][1])});
  GraphText strata_graph;
  // A failure here leaves only the summary absent; the crude results set above stay.
  if (analyses.stratified->compute(by, strata_report, ui, strata_graph) != ComputeOutcome::Reported) return;
  const std::string mh = design == OutbreakDesign::Cohort ? "mh_risk_ratio" : "mh_odds_ratio";
  row.mh_ratio = Recorded(strata_report, mh);
  row.mh_lower = Recorded(strata_report, mh + "_lower");
  row.mh_upper = Recorded(strata_report, mh + "_upper");
  seen.summary = seen.summary || Named(strata_report, kMethodSummaryTestBased);
}

// Refuses a column that should have had two values, naming what it had.
std::string NotTwoValued(const std::string& file, const std::string& column, const ColumnValues& v,
                         const char* option) {
  // A column with many values gives, for example: list.csv: age has more than two values ("3",
  // "7", ...); name the one that counts: --exposures age=VALUE
  return file + ": " + column + " has " + (v.too_many ? "more than two values (" : "the one value (") +
         ValuesText(v.too_many ? v.examples : v.values) + (v.too_many ? ", ...)" : ")") +
         "; name the one that counts: " + option + " " + column + "=VALUE";
}

}  // namespace

std::size_t YesOfTwo(const std::string& first, const std::string& second, const std::string& first_shown,
                     const std::string& second_shown) {
  // The shown texts are tried before the raw values. With codes 1 and 2 labelled yes and no, the
  // labels pick 1, whereas the codes alone do not form a yes/no pair and the larger, 2, would be
  // taken. One value must say yes and the other no; yes beside maybe falls through to the sorted
  // order.
  for (const auto& [x, y] : {std::pair{&first_shown, &second_shown}, std::pair{&first, &second}}) {
    const int yx = YesNoValue(*x), yy = YesNoValue(*y);
    if (yx == 1 && yy == 0) return 0;
    if (yx == 0 && yy == 1) return 1;
  }
  return ValueBefore(first, second) ? 1 : 0;
}

AttackRateTable MakeAttackRateTable(const AttackRateRequest& request, const AttackRateAnalyses& analyses) {
  AttackRateTable table;
  table.design = request.design;
  table.outcome = request.outcome.column;
  table.by = request.by;
  const std::string& file = request.file.path;
  // The table returned keeps whatever was filled in before the refusal, so the status has to be
  // checked before anything else is read.
  auto refuse = [&](std::string message) {
    table.status = ReadStatus::Refuse(std::move(message));
    return table;
  };
  if (request.outcome.column.empty()) return refuse("the attack-rate table needs the outcome column (--outcome COL)");
  ExposureTally tally = TallyExposures(request.file, request.outcome, request.exposures, request.by, request.missing);
  // The tally's own refusal is passed on unchanged.
  if (!tally.status.ok()) {
    table.status = tally.status;
    return table;
  }
  // The outcome: which of its values is ill.
  std::size_t ill = 0;
  const ColumnValues& outcome = tally.outcome;
  // With a value named, `ill` stays 0: the cells are then read with the named value at index 0.
  // Otherwise the index comes from the two values found.
  if (request.outcome.has_value) {
    if (outcome.seen_value == 0)
      return refuse(file + ": no row has " + request.outcome.column + " = \"" + request.outcome.value +
                    "\"; its values are " + ValuesText(outcome.examples));
    table.ill = outcome.Shown(request.outcome.value);
  } else {
    if (outcome.values.size() != 2 || outcome.too_many)
      return refuse(NotTwoValued(file, request.outcome.column, outcome, "--outcome"));
    ill = YesOfTwo(outcome.values[0], outcome.values[1], outcome.Shown(outcome.values[0]),
                   outcome.Shown(outcome.values[1]));
    table.ill = outcome.Shown(outcome.values[ill]);
  }
  // The strata.
  std::size_t strata = 1;
  // Without a stratifying column everything lies in one stratum, whose cells are the crude counts.
  if (!request.by.empty()) {
    const ColumnValues& s = tally.strata;
    if (s.too_many || s.values.size() < 2)
      return refuse(file + ": the stratified ratio takes 2 to " + std::to_string(kMaxTalliedStrata) +
                    " strata; " + request.by + " has " + (s.too_many ? "more, " : "") + ValuesText(s.examples));
    strata = s.values.size();
    // Listed in order; the tally keeps them as first seen, which the
    // summary does not depend on.
    std::vector<std::string> sorted = s.values;
    std::sort(sorted.begin(), sorted.end(), [](const std::string& x, const std::string& y) { return ValueBefore(x, y); });
    for (const std::string& v : sorted) table.strata.push_back(s.Shown(v));
  }
  table.counts.read = tally.rows;
  table.counts.Add(LeftOutReason::Missing, request.outcome.column, tally.outcome_missing);
  table.counts.Add(LeftOutReason::Missing, request.by, tally.stratum_missing);
  // Taken after both reasons are entered: 300 rows read and 6 left out make 294 used. Rows missing
  // only an exposure are still among these and are counted in that exposure's own row.
  table.counts.used = tally.rows - table.counts.LeftOutRows();

  MethodsSeen seen;
  for (const ExposureColumn& e : tally.exposures) {
    const ColumnValues& v = e.values;
    AttackRateRow row;
    row.column = e.choice.column;
    row.missing = v.missing;
    std::size_t exposed = 0;
    // As with the outcome, a named value is read at index 0, so `exposed` is left as it is.
    if (e.choice.has_value) {
      if (v.seen_value == 0)
        return refuse(file + ": no row has " + e.choice.column + " = \"" + e.choice.value + "\"; its values are " +
                      ValuesText(v.examples));
      row.exposed = v.Shown(e.choice.value);
    } else if (v.values.size() != 2 || v.too_many) {
      // When no exposures were asked for, unsuitable columns are passed over silently; a column
      // the user named is refused instead.
      if (request.exposures.empty()) continue;  // not two-valued: not an item
      return refuse(NotTwoValued(file, e.choice.column, v, "--exposures"));
    } else {
      exposed = YesOfTwo(v.values[0], v.values[1], v.Shown(v.values[0]), v.Shown(v.values[1]));
      row.exposed = v.Shown(v.values[exposed]);
    }
    // `ill` and `strata` are the same for every exposure, so all rows count the same outcome over
    // the same strata.
    ComputeRow(row, Oriented(e.cells, strata, exposed, ill), analyses, request.design, seen);
    table.rows.push_back(std::move(row));
  }
  // Skipping columns above can leave no item at all, which is refused rather than returned as an
  // empty table.
  if (table.rows.empty())
    return refuse(file + ": no column but " + request.outcome.column +
                  (request.by.empty() ? "" : " and " + request.by) +
                  " has two values; name the exposures: --exposures COL[=VALUE],...");
  // Highest ratio first; an undefined one (or one not a number) last; the
  // file's order among equals.
  std::stable_sort(table.rows.begin(), table.rows.end(), [](const AttackRateRow& x, const AttackRateRow& y) {
    // NaN has to be sorted out before the comparison: it is neither above nor below any number,
    // and the sort needs a consistent order. Ratios of 1.2, absent and 3.0 end up as 3.0, 1.2,
    // absent.
    const bool dx = x.ratio && !std::isnan(*x.ratio), dy = y.ratio && !std::isnan(*y.ratio);
    if (dx != dy) return dx;
    return dx && *x.ratio > *y.ratio;
  });
  const bool cohort = request.design == OutbreakDesign::Cohort;
  // The order of these lines is the order in which the report names the methods.
  if (seen.ratio) AddMethod(table.methods, cohort ? kMethodRiskRatioTaylor : kMethodOddsRatioExact);
  if (seen.summary) AddMethod(table.methods, kMethodSummaryTestBased);
  if (seen.fraction) AddMethod(table.methods, kMethodFractionFromRatio);
  if (seen.pearson) AddMethod(table.methods, kMethodPearsonChiSquare);
  if (seen.fisher) AddMethod(table.methods, kMethodFisherExact);
  return table;
}
