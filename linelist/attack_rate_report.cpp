/*
 * Lays a finished attack-rate table out as lines of plain text, without computing any statistic
 * itself. Columns turns the rows into text cells, column by column; WriteColumns measures these,
 * pads them to a common width and writes them line by line. WriteAttackRateReport puts the title,
 * the outcome, the strata and the counts before them and the notes and methods after. Widths are
 * counted in characters, not bytes, so that accented heads and values stay in line.
 */
#include "linelist/attack_rate_report.h"

#include <algorithm>
#include <cmath>

#include "linelist/built_table.h"
#include "linelist/outbreak_texts.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/language_strings.h"
#include "ui/report_sink.h"
#include "ui/settings.h"

namespace {

constexpr int kIllKey = 1524, kTotalKey = 1858, kExposedKey = 462, kUnexposedKey = 571;
constexpr std::size_t kGap = 2;

// One column of the table: the head of its group (over its first column),
// its own head, its cells; right-aligned but for the item.
struct Column {
  // Empty for a column that starts no group; nothing is then written above it.
  std::string group;
  std::string head;
  // One cell per table row. All columns must have equally many, as the writer takes the number of
  // rows from the first.
  std::vector<std::string> cells;
  bool left = false;
};

// Columns a UTF-8 text takes: one per character.
std::size_t Utf8Length(const std::string& s) {
  std::size_t shown = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted: "sí" has three bytes but
  // a width of 2.
  for (unsigned char c : s) shown += (c & 0xC0) != 0x80;
  return shown;
}

std::string Padded(const std::string& s, std::size_t width, bool left) {
  const std::size_t shown = Utf8Length(s);
  // A text that is too wide is returned whole, never cut.
  if (shown >= width) return s;
  return left ? s + std::string(width - shown, ' ') : std::string(width - shown, ' ') + s;
}

std::string Count(std::int64_t n) { return std::to_string(n); }

std::string Value(const std::optional<long double>& v, int decimals) {
  // An absent number and NaN read the same in the report; infinity has its own text below.
  if (!v || std::isnan(*v)) return UndefinedText();
  if (std::isinf(*v)) return "inf.";
  return RealToStr(*v, 1, decimals);
}

std::string Limits(const std::optional<long double>& lower, const std::optional<long double>& upper) {
  // One absent limit makes the whole interval undefined, so a half interval is not shown.
  if (!lower || !upper) return UndefinedText();
  return Value(lower, 2) + LimitsSeparator() + Value(upper, 2);
}

// The heads are added first, then each row's cells by position alone. A column added, moved or
// made conditional in one list has to change the same way in the other, or the cells land under
// the wrong heads. There are 13 columns, and 15 with strata.
std::vector<Column> Columns(const AttackRateTable& t) {
  const bool cohort = t.design == OutbreakDesign::Cohort;
  const std::string level = FormatStr(GetStr(kLimitsHead), ConfidenceLabel(CurrentSettings()));
  std::vector<Column> cols;
  auto add = [&](std::string group, std::string head, bool left = false) -> std::vector<std::string>& {
    cols.push_back({std::move(group), std::move(head), {}, left});
    return cols.back().cells;
  };
  const std::string first = GetStr(cohort ? kExposedKey : kCasesHead);
  const std::string second = GetStr(cohort ? kUnexposedKey : kControlsHead);
  const std::string ill = cohort ? GetStr(kIllKey) : GetStr(kExposedCountHead);
  const std::string rate = GetStr(cohort ? kAttackRateHead : kPercentExposedHead);
  add("", GetStr(kItemHead), true);
  add(first, ill);
  add("", GetStr(kTotalKey));
  add("", rate);
  add(second, ill);
  add("", GetStr(kTotalKey));
  add("", rate);
  add("", GetStr(cohort ? kRiskRatioHead : kOddsRatioHead));
  add("", level);
  const bool strata = !t.by.empty();
  if (strata) {
    add("", GetStr(cohort ? kMhRiskRatioHead : kMhOddsRatioHead));
    add("", level);
  }
  add("", GetStr(kFractionHead));
  add("", "p");
  add("", GetStr(kTestHead), true);
  add("", GetStr(kMissingHead));
  for (const AttackRateRow& r : t.rows) {
    std::size_t i = 0;
    // Each call fills the next column, and the index starts again at 0 for every row.
    auto cell = [&](std::string text) { cols[i++].cells.push_back(std::move(text)); };
    cell(r.column + " = " + r.exposed);
    // Cohort: ill and all among the exposed, then the unexposed. Case-control:
    // the exposed among the cases, the cases; then the controls.
    cell(Count(r.a));
    // With a = 72, b = 88, c = 20, d = 114 a cohort shows 72 of 160 exposed and 20 of 134
    // unexposed; a case-control table shows 72 of 92 cases and 88 of 202 controls.
    cell(Count(cohort ? r.a + r.b : r.a + r.c));
    cell(Value(r.percent_exposed, 1));
    cell(Count(cohort ? r.c : r.b));
    cell(Count(cohort ? r.c + r.d : r.b + r.d));
    cell(Value(r.percent_unexposed, 1));
    cell(Value(r.ratio, 2));
    cell(Limits(r.lower, r.upper));
    if (strata) {
      cell(Value(r.mh_ratio, 2));
      cell(Limits(r.mh_lower, r.mh_upper));
    }
    // A fraction that was not recorded is a dash, not the undefined text; one that is NaN still
    // reads as undefined.
    cell(r.fraction ? Value(r.fraction, 1) : std::string("-"));
    cell(r.p ? PValueToStr(*r.p, 1, 6) : UndefinedText());
    cell(GetStr(r.fisher ? kFisherTest : kChiSquareTest));
    cell(Count(r.missing));
  }
  return cols;
}

void WriteColumns(const std::vector<Column>& cols, ReportSink& report) {
  std::vector<std::size_t> width;
  for (const Column& c : cols) {
    // The group's head is left out of the width, so a long one does not widen its first column.
    std::size_t w = Utf8Length(c.head);
    for (const std::string& s : c.cells) w = std::max(w, Utf8Length(s));
    width.push_back(w);
  }
  // A group's head starts over its first column's cells.
  std::string groups, heads;
  for (std::size_t i = 0; i < cols.size(); ++i) {
    const std::string gap = i ? std::string(kGap, ' ') : "";
    heads += gap + Padded(cols[i].head, width[i], cols[i].left);
    if (!cols[i].group.empty()) {
      // The padded head just added is exactly as wide as its column, so taking that width off
      // gives the column's start. After an item column of 12 and a gap of 2, a column of 3 brings
      // the heads to 17 and its group starts at 14.
      const std::size_t at = Utf8Length(heads) - width[i];
      const std::size_t now = Utf8Length(groups);
      // When the group before has run past this start, one space still parts the two.
      groups += std::string(at > now ? at - now : 1, ' ') + cols[i].group;
    }
  }
  report.Write(groups + "\n" + heads + "\n");
  const std::size_t rows = cols.empty() ? 0 : cols[0].cells.size();
  for (std::size_t r = 0; r < rows; ++r) {
    std::string line;
    for (std::size_t i = 0; i < cols.size(); ++i)
      line += (i ? std::string(kGap, ' ') : "") + Padded(cols[i].cells[r], width[i], cols[i].left);
    report.Write(line + "\n");
  }
}

}  // namespace

// The table's status is not looked at here, so a refused table has to be dealt with before this
// call. Rows are written in the order the table has them, and the note on sorting relies on
// MakeAttackRateTable for that.
void WriteAttackRateReport(const AttackRateTable& t, const std::string& file, ReportSink& report) {
  const bool cohort = t.design == OutbreakDesign::Cohort;
  report.Write(GetStr(cohort ? kAttackRateTitle : kExposureByItemTitle) + "\n\n");
  report.Write(FormatStr(GetStr(kOutcomeIs), t.outcome + " = " + t.ill) + "\n");
  if (!t.by.empty()) {
    std::string strata = t.by + " (";
    for (std::size_t i = 0; i < t.strata.size(); ++i) strata += (i ? ", " : "") + t.strata[i];
    report.Write(FormatStr(GetStr(kStrataAre), strata + ")") + "\n");
  }
  WriteLineListHead(file, t.counts, {}, report);
  WriteColumns(Columns(t), report);
  report.Write("\n" + GetStr(cohort ? kSortedByRiskRatio : kSortedByOddsRatio) + "\n");
  report.Write(GetStr(kTestNote) + "\n" + GetStr(kTestNoteFisher) + "\n");
  report.Write(GetStr(kMissingNote) + "\n" + GetStr(kFractionNote) + "\n");
  // Explains the two summary columns, which are there under this same condition.
  if (!t.by.empty()) report.Write(FormatStr(GetStr(kSummaryNote), t.by) + "\n");
  for (const ReportMethod* m : t.methods) report.Method(*m);
}
