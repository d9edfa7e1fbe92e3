/*
 * Profiles a line list in one pass and a closing step. ReadLineList drives a ProfileSink, which
 * counts rows and combinations straight into the profile and gathers distinct values and labels
 * per column in state_. Columns must come before Row and ValueLabel, since it sizes state_. Finish
 * then applies the labels, picks each column's kind and orders the values, so it has to run after
 * the reading.
 */
#include "linelist/column_profile.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "linelist/cell_text.h"

namespace {

// `seen` holds values as the file has them, trimmed and not missing; `labels` maps such a value to
// its label.
struct ColumnState {
  std::unordered_set<std::string> seen;
  bool all_numbers = true, all_yes_no = true, more = false;
  std::int64_t missing = 0;
  std::map<std::string, std::string> labels;
};

// Keeps references to the profile and the missing codes, so both must outlive it.
class ProfileSink : public RowSink {
 public:
  ProfileSink(LineListProfile& profile, const std::vector<std::string>& missing, const std::string& path)
      : p_(profile), missing_(missing), path_(path) {}

  void Columns(const std::vector<std::string>& names) override {
    state_.resize(names.size());
    for (const std::string& n : names) {
      ColumnSummary c;
      c.name = n;
      p_.columns.push_back(c);
    }
    for (const std::string& b : p_.by) {
      const auto it = std::find(names.begin(), names.end(), b);
      if (it == names.end()) {
        std::string all;
        for (const std::string& n : names) all += (all.empty() ? "" : ", ") + n;
        // Columns returns nothing, so the first unknown name is kept here until Finish turns it
        // into a refusal.
        if (error_.empty()) error_ = path_ + ": no column is called \"" + b + "\"; the columns are " + all;
        continue;
      }
      by_.push_back(static_cast<std::size_t>(it - names.begin()));
    }
  }

  void Row(std::span<const std::string_view> cells, std::int64_t) override {
    ++p_.rows;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      ColumnState& s = state_[k];
      const std::string_view cell = Trimmed(cells[k]);
      if (IsMissingCell(cell, missing_)) {
        ++s.missing;
        continue;
      }
      // Once the limit is reached, values already known still pass, while a new one is not stored
      // and only sets `more`.
      if (s.seen.size() < static_cast<std::size_t>(kMaxDistinctShown) || s.seen.count(std::string(cell))) {
        // A value is tested for its kind only the first time it is seen.
        if (s.seen.insert(std::string(cell)).second) {
          double x = 0;
          s.all_numbers &= ParseNumber(cell, x);
          s.all_yes_no &= YesNoValue(cell) >= 0;
        }
      } else {
        s.more = true;
      }
    }
    if (!by_.empty() && error_.empty()) {
      key_.clear();
      for (std::size_t b : by_) {
        // Missing cells all become "", which no real value can equal, as an empty cell is itself
        // missing.
        const std::string_view cell = Trimmed(cells[b]);
        key_.emplace_back(IsMissingCell(cell, missing_) ? std::string_view() : cell);
      }
      // The limit bounds the memory used; a new combination beyond it makes Finish refuse the
      // whole count.
      if (p_.counts.size() < static_cast<std::size_t>(kMaxDistinctShown) || p_.counts.count(key_))
        ++p_.counts[key_];
      else
        too_many_ = true;
    }
  }

  void ValueLabel(int column, std::string_view value, std::string_view label) override {
    state_[static_cast<std::size_t>(column)].labels[std::string(value)] = std::string(label);
  }

  void Finish() {
    if (!error_.empty()) {
      p_.status = ReadStatus::Refuse(error_);
      return;
    }
    if (too_many_) {
      p_.status = ReadStatus::Refuse(path_ + ": the columns counted have more than " +
                                     std::to_string(kMaxDistinctShown) + " combinations of values");
      return;
    }
    for (std::size_t k = 0; k < state_.size(); ++k) {
      ColumnState& s = state_[k];
      ColumnSummary& c = p_.columns[k];
      std::vector<std::string> values(s.seen.begin(), s.seen.end());
      // Sorted before the labels replace the values, so coded answers keep the order of their
      // codes, not of their labels.
      std::sort(values.begin(), values.end(),
                [](const std::string& a, const std::string& b) { return ValueBefore(a, b); });
      // Labelled values are shown, and judged, by their labels.
      bool yes_no = !values.empty();
      // Codes 1 and 2 labelled "yes" and "no" make a yes/no column, though 2 alone says neither.
      for (std::string& v : values) {
        const auto it = s.labels.find(v);
        if (it != s.labels.end()) v = it->second;
        yes_no &= YesNoValue(v) >= 0;
      }
      // Yes/no is tried first, so a column of 0 and 1 is not a Number. A column with labels is
      // never a Number, and one with no values is Text.
      c.kind = yes_no                                                   ? ColumnKind::YesNo
               : (s.all_numbers && !values.empty() && s.labels.empty()) ? ColumnKind::Number
                                                                        : ColumnKind::Text;
      c.distinct = static_cast<std::int64_t>(values.size());
      c.more = s.more;
      c.missing = s.missing;
      c.values = values;
    }
    // Relabel the counted combinations.
    std::map<std::vector<std::string>, std::int64_t> relabelled;
    for (const auto& [key, n] : p_.counts) {
      std::vector<std::string> k = key;
      for (std::size_t i = 0; i < k.size(); ++i) {
        const auto& labels = state_[by_[i]].labels;
        const auto it = labels.find(k[i]);
        if (it != labels.end()) k[i] = it->second;
      }
      // Codes that share a label are merged: counts of 4 and 3 become 7.
      relabelled[k] += n;
    }
    p_.counts = std::move(relabelled);
    p_.by_values.assign(by_.size(), {});
    for (std::size_t i = 0; i < by_.size(); ++i) {
      std::set<std::string> seen;
      // Taken from the relabelled counts, so each value listed occurs in some key.
      for (const auto& [key, n] : p_.counts) seen.insert(key[i]);
      std::vector<std::string> v(seen.begin(), seen.end());
      std::sort(v.begin(), v.end(), [](const std::string& a, const std::string& b) {
        if (a.empty() != b.empty()) return b.empty();  // missing last
        return ValueBefore(a, b);
      });
      p_.by_values[i] = v;
    }
  }

 private:
  LineListProfile& p_;
  const std::vector<std::string>& missing_;
  std::string path_;
  std::vector<ColumnState> state_;
  // Positions of the `by` columns, in the same order as the parts of a key.
  std::vector<std::size_t> by_;
  std::vector<std::string> key_;
  std::string error_;
  bool too_many_ = false;
};

}  // namespace

LineListProfile ProfileLineList(const LineListFile& file, const std::vector<std::string>& by,
                                const std::vector<std::string>& missing) {
  LineListProfile profile;
  profile.by = by;
  ProfileSink sink(profile, missing, file.path);
  profile.status = ReadLineList(file, sink);
  // Finish may replace the status, so it runs after the assignment above, and a failed reading
  // keeps its own message.
  if (profile.status.ok()) sink.Finish();
  return profile;
}
