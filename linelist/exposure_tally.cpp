/*
 * Tallies a line list in one pass into 2 by 2 counts for each exposure and stratum. TallyExposures
 * gives ReadLineList a sink; Columns ties the outcome, the stratifying column and the exposures to
 * their places in the row, and Row has Classify turn cells into small indexes that address the
 * counts. The sink writes straight into the tally it was given. A column name that is not found is
 * held as an error and becomes the status once the read has ended.
 */
#include "linelist/exposure_tally.h"

#include <algorithm>

#include "linelist/cell_text.h"

namespace {

constexpr std::size_t kExamplesKept = 6;
// Both codes are negative, so one test tells them from an index into the counts.
constexpr int kMissingCell = -1;
constexpr int kNotTallied = -2;

// A column the tally reads: where it is in the row, how its values count.
struct TalliedColumn {
  int index = -1;
  const ValueChoice* choice = nullptr;
  ColumnValues* values = nullptr;
  std::size_t max_values = 2;
};

void KeepExample(ColumnValues& v, std::string_view cell) {
  if (v.examples.size() >= kExamplesKept) return;
  if (std::find(v.examples.begin(), v.examples.end(), cell) == v.examples.end()) v.examples.emplace_back(cell);
}

// The index of the cell's value in the column's values, the value added
// while there is room; kMissingCell or kNotTallied.
int Classify(std::string_view raw, const TalliedColumn& c, const std::vector<std::string>& missing) {
  const std::string_view cell = Trimmed(raw);
  if (IsMissingCell(cell, missing)) {
    ++c.values->missing;
    return kMissingCell;
  }
  ColumnValues& v = *c.values;
  if (c.choice && c.choice->has_value) {
    // With the value 1 chosen, a cell 1 gives index 0 and a cell 2 or 9 gives index 1. On this
    // path values stays empty and too_many is not set.
    if (cell == c.choice->value) {
      ++v.seen_value;
      return 0;
    }
    KeepExample(v, cell);
    return 1;
  }
  // From here on even the values already listed are not tallied, so the counts of such a column
  // are partial: check too_many before using them.
  if (v.too_many) {
    KeepExample(v, cell);
    return kNotTallied;
  }
  for (std::size_t i = 0; i < v.values.size(); ++i)
    if (v.values[i] == cell) return static_cast<int>(i);
  KeepExample(v, cell);
  // With room for two, the cells yes, no and unknown give 0, 1 and kNotTallied.
  if (v.values.size() < c.max_values) {
    v.values.emplace_back(cell);
    return static_cast<int>(v.values.size() - 1);
  }
  v.too_many = true;
  return kNotTallied;
}

class TallySink : public RowSink {
 public:
  TallySink(ExposureTally& tally, const LineListFile& file, const ValueChoice& outcome,
            const std::vector<ValueChoice>& exposures, const std::string& by, const std::vector<std::string>& missing)
      : tally_(tally), file_(file), outcome_choice_(outcome), named_(exposures), by_(by), missing_(missing) {}

  void Columns(const std::vector<std::string>& names) override {
    auto find = [&](const std::string& name, const char* role) {
      const auto it = std::find(names.begin(), names.end(), name);
      if (it != names.end()) return static_cast<int>(it - names.begin());
      if (error_.empty()) {
        error_ = file_.path + ": no column is called \"" + name + "\" (" + role + "); the columns are ";
        for (std::size_t i = 0; i < names.size(); ++i) error_ += (i ? ", " : "") + names[i];
      }
      return -1;
    };
    outcome_ = {find(outcome_choice_.column, "--outcome"), &outcome_choice_, &tally_.outcome, 2};
    if (!by_.empty()) strata_ = {find(by_, "--by"), nullptr, &tally_.strata, kMaxTalliedStrata};
    if (named_.empty()) {
      for (const std::string& name : names)
        if (name != outcome_choice_.column && name != by_) tally_.exposures.push_back({{name, "", false}, {}, {}});
    } else {
      for (const ValueChoice& c : named_) tally_.exposures.push_back({c, {}, {}});
    }
    // Pointers into tally_.exposures are taken only now that it is full: a further push_back could
    // move its elements and leave them dangling. exposures_ keeps the same order, and Row uses one
    // index for both.
    for (ExposureColumn& e : tally_.exposures) {
      const int index = named_.empty() ? static_cast<int>(std::find(names.begin(), names.end(), e.choice.column) -
                                                          names.begin())
                                       : find(e.choice.column, "--exposures");
      exposures_.push_back({index, &e.choice, &e.values, 2});
    }
  }

  void Row(std::span<const std::string_view> cells, std::int64_t line) override {
    (void)line;
    ++tally_.rows;
    // After a failed lookup an index is -1, so no cell may be read once error_ is set.
    if (!error_.empty()) return;
    const int outcome = Classify(cells[static_cast<std::size_t>(outcome_.index)], outcome_, missing_);
    // The outcome is judged before the stratum: a row missing both adds to outcome_missing alone.
    if (outcome == kMissingCell) {
      ++tally_.outcome_missing;
      return;
    }
    if (outcome == kNotTallied) return;
    std::size_t stratum = 0;
    if (strata_.index >= 0) {
      const int s = Classify(cells[static_cast<std::size_t>(strata_.index)], strata_, missing_);
      if (s == kMissingCell) {
        ++tally_.stratum_missing;
        return;
      }
      if (s == kNotTallied) return;
      stratum = static_cast<std::size_t>(s);
    }
    for (std::size_t i = 0; i < exposures_.size(); ++i) {
      const int value = Classify(cells[static_cast<std::size_t>(exposures_[i].index)], exposures_[i], missing_);
      // A missing or surplus value drops the row for this exposure only, so totals can differ
      // between exposures.
      if (value < 0) continue;
      auto& strata = tally_.exposures[i].cells;
      // Cells are added as strata turn up for this exposure: stratum 2 coming first makes three
      // entries, the first two all zero. The size can therefore be below the number of strata.
      if (strata.size() <= stratum) strata.resize(stratum + 1, StratumCells{});
      ++strata[stratum][static_cast<std::size_t>(value)][static_cast<std::size_t>(outcome)];
    }
  }

  bool Wants(std::string_view name) const override {
    if (named_.empty() || name == outcome_choice_.column || name == by_) return true;
    for (const ValueChoice& c : named_)
      if (c.column == name) return true;
    return false;
  }

  void ValueLabel(int column, std::string_view value, std::string_view label) override {
    auto add = [&](const TalliedColumn& c) {
      // One column can hold several roles, such as outcome and named exposure, so each role is
      // offered the label.
      if (c.index == column) c.values->labels.emplace_back(value, label);
    };
    add(outcome_);
    add(strata_);
    for (const TalliedColumn& c : exposures_) add(c);
  }

  const std::string& error() const { return error_; }

 private:
  ExposureTally& tally_;
  const LineListFile& file_;
  const ValueChoice& outcome_choice_;
  const std::vector<ValueChoice>& named_;
  const std::string& by_;
  const std::vector<std::string>& missing_;
  TalliedColumn outcome_, strata_;
  std::vector<TalliedColumn> exposures_;
  std::string error_;
};

}  // namespace

// Returns a reference to the stored label or to the argument itself, so the argument must outlive
// the result.
const std::string& ColumnValues::Shown(const std::string& value) const {
  for (const auto& [v, label] : labels)
    if (v == value) return label;
  return value;
}

ExposureTally TallyExposures(const LineListFile& file, const ValueChoice& outcome,
                             const std::vector<ValueChoice>& exposures, const std::string& by,
                             const std::vector<std::string>& missing) {
  ExposureTally tally;
  TallySink sink(tally, file, outcome, exposures, by, missing);
  tally.status = ReadLineList(file, sink);
  // A failure of the read itself stands; the missing column is reported only after a good read.
  if (tally.status.ok() && !sink.error().empty()) tally.status = ReadStatus::Refuse(sink.error());
  return tally;
}
