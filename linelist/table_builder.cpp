/*
 * Builds the tables and argument words of an analysis from a line list. BuildInput matches the
 * requested columns to the design's roles, has a Collector tally the rows during the read, and
 * then spreads the tallies over the cells of the design's shape. Rows are not kept: each becomes a
 * Key of per-column codes, and rows with equal keys share a Tally. Labels may arrive after the
 * rows, so the codes get their levels (yes or no, or a category's place) only when reading is
 * over.
 */
#include "linelist/table_builder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <unordered_map>

#include "linelist/cell_text.h"

namespace {

// Distinct values kept for a category column before it is refused as too
// varied (a matched-set column keeps every value).
constexpr std::size_t kMaxCategoryValues = 10000;
// Values named in a message before "...".
constexpr std::size_t kValuesShown = 12;

// The most roles with a key that a design can have: Row stores codes by r.key without a bounds
// check, so a design with a fifth needs this raised.
constexpr std::size_t kMaxKeys = 4;
using Key = std::array<std::uint32_t, kMaxKeys>;

// Multiplying after each exclusive-or makes the order of the codes matter, so {1, 0} and {0, 1}
// are told apart. A collision costs only time, since the map compares whole keys.
struct KeyHash {
  std::size_t operator()(const Key& k) const {
    std::size_t h = 1469598103934665603ull;
    for (std::uint32_t v : k) h = (h ^ v) * 1099511628211ull;
    return h;
  }
};

// The counts and sums of one combination of values. The first number role
// (the value measured) also keeps its mean and sum of squared deviations
// (Welford's update, for a variance that does not cancel).
struct Tally {
  std::int64_t n = 0;
  double sum[2] = {0, 0};
  double mean = 0, m2 = 0;

  void Add(const double* numbers, int count) {
    ++n;
    for (int i = 0; i < count; ++i) sum[i] += numbers[i];
    // n must already include this row, and the second factor uses the new mean. For 2, 4 and 9 the
    // mean goes 2, 3, 5 and m2 goes 0, 2, 26.
    if (count > 0) {
      const double d = numbers[0] - mean;
      mean += d / static_cast<double>(n);
      m2 += d * (numbers[0] - mean);
    }
  }
  // Chan, Golub and LeVeque's pairwise update of the mean and squares.
  void Merge(const Tally& o) {
    // Without this, two empty tallies would divide by zero. An empty left side needs no such case:
    // with n = 0 the formulas give o's mean and squares.
    if (o.n == 0) return;
    const double total = static_cast<double>(n + o.n);
    const double d = o.mean - mean;
    // Uses the old n, so n is updated only further down. Merging {9} into {2, 4} (mean 3, m2 2): d
    // = 6, and 2 + 36 * 2 * 1 / 3 = 26, the same as adding the rows one by one.
    m2 += o.m2 + d * d * static_cast<double>(n) * static_cast<double>(o.n) / total;
    mean += d * static_cast<double>(o.n) / total;
    n += o.n;
    sum[0] += o.sum[0];
    sum[1] += o.sum[1];
  }
};

// A column's distinct values, by their order of first appearance.
struct Dictionary {
  std::unordered_map<std::string, std::uint32_t> codes;
  std::vector<std::string> values;
  bool overflow = false;

  // The code of `cell`, or false when the dictionary is full.
  bool Intern(std::string_view cell, std::size_t cap, std::uint32_t& code) {
    // Known values are looked up before the limit is tested, so a full dictionary still gives
    // codes for them; only a new value sets `overflow`.
    auto it = codes.find(std::string(cell));
    if (it != codes.end()) {
      code = it->second;
      return true;
    }
    if (values.size() >= cap) {
      overflow = true;
      return false;
    }
    // The code is the value's place in `values`, so that vector must never be reordered.
    code = static_cast<std::uint32_t>(values.size());
    values.emplace_back(cell);
    codes.emplace(values.back(), code);
    return true;
  }
};

// One column of the design through its whole life: spec, choice and key or number are set before
// reading, column, dictionary and labels during it, the rest after it. Either `key` or `number` is
// set, never both.
struct Role {
  RoleSpec spec;
  RoleChoice choice;
  int column = -1;
  int key = -1;     // place in the key (categorical roles)
  int number = -1;  // place among the numbers (number roles)
  Dictionary dictionary;
  std::map<std::string, std::string> labels;  // value -> its label
  // After reading: the level of each code (-1: left out), the levels' heads.
  std::vector<int> level;
  std::vector<std::string> heads;
  // Filled by ResolveCategory in step with `heads`; ResolveYesNo leaves it empty.
  std::vector<std::string> raw;  // the value behind each head (for scores)
};

// Thirteen values give the first twelve and then ", ... (13 values)".
std::string Joined(std::vector<std::string> values) {
  std::string out;
  for (std::size_t i = 0; i < values.size() && i < kValuesShown; ++i) out += (i ? ", " : "") + values[i];
  if (values.size() > kValuesShown) out += ", ... (" + std::to_string(values.size()) + " values)";
  return out;
}

// Writes straight into BuildInput's roles and reads its request, so both must outlive it.
class Collector : public RowSink {
 public:
  Collector(std::vector<Role>& roles, const LineListRequest& request) : roles_(roles), request_(request) {}

  void Columns(const std::vector<std::string>& names) override {
    // A sink cannot stop the reader, so the first column not found is noted as an error, which
    // BuildInput looks at after the read.
    for (Role& r : roles_) {
      const auto it = std::find(names.begin(), names.end(), r.choice.column);
      if (it == names.end()) {
        if (error_.empty())
          error_ = request_.file.path + ": no column is called \"" + r.choice.column + "\" (--" + r.spec.name +
                   "); the columns are " + Joined(names);
        continue;
      }
      r.column = static_cast<int>(it - names.begin());
    }
  }

  void Row(std::span<const std::string_view> cells, std::int64_t line) override {
    (void)line;
    ++counts.read;
    // A role whose column was not found still has column -1, which must not be used as an index
    // below.
    if (!error_.empty()) return;
    Key key{};
    // Holds two number roles, as Tally::sum does.
    double numbers[2] = {0, 0};
    int number_count = 0;
    // The roles are checked in the design's order and the first bad cell ends the row, so a row
    // with two missing cells is counted once, under the earlier role.
    for (Role& r : roles_) {
      const std::string_view cell = Trimmed(cells[static_cast<std::size_t>(r.column)]);
      if (IsMissingCell(cell, request_.missing)) {
        counts.Add(LeftOutReason::Missing, r.choice.column, 1);
        return;
      }
      if (r.number >= 0) {
        if (!ParseNumber(cell, numbers[r.number])) {
          counts.Add(LeftOutReason::NotANumber, r.choice.column, 1);
          return;
        }
        // Ends as the number of number roles, since their places run from 0; Tally::Add keeps a
        // mean only when it is above 0.
        number_count = std::max(number_count, r.number + 1);
        continue;
      }
      std::uint32_t code = 0;
      // A matched-set column has about as many values as sets, so the limit for categories would
      // not suit it.
      const std::size_t cap = r.spec.kind == RoleKind::Set ? SIZE_MAX : kMaxCategoryValues;
      if (!r.dictionary.Intern(cell, cap, code)) return;
      key[static_cast<std::size_t>(r.key)] = code;
    }
    // Reached only when every role's cell was usable, so a tally never holds part of a row.
    tallies[key].Add(numbers, number_count);
  }

  bool Wants(std::string_view name) const override {
    // Compares names and not column numbers, because a reader may ask before it calls Columns;
    // ReadDataSet does.
    for (const Role& r : roles_)
      if (r.choice.column == name) return true;
    return false;
  }

  void ValueLabel(int column, std::string_view value, std::string_view label) override {
    // All roles are visited, as two of them may use the same column. Labels are only stored here,
    // and applied by Shown after the read.
    for (Role& r : roles_)
      if (r.column == column) r.labels[std::string(value)] = std::string(label);
  }

  const std::string& error() const { return error_; }

  LineCounts counts;
  std::unordered_map<Key, Tally, KeyHash> tallies;

 private:
  std::vector<Role>& roles_;
  const LineListRequest& request_;
  std::string error_;
};

std::string Shown(const Role& r, const std::string& value) {
  const auto it = r.labels.find(value);
  return it == r.labels.end() ? value : it->second;
}

// The values of a column in their order, as shown (labels for labelled ones).
std::vector<std::string> SortedValues(const Role& r) {
  // Sorts a copy and returns the raw values, not their labels: callers use them to find the codes,
  // and apply Shown themselves. The dictionary's own order has to stay, as the codes are places in
  // it.
  std::vector<std::string> raw = r.dictionary.values;
  std::sort(raw.begin(), raw.end(), [](const std::string& a, const std::string& b) { return ValueBefore(a, b); });
  return raw;
}

// Sets r.level and r.heads; false with the reason in `error`.
bool ResolveYesNo(Role& r, const std::string& file, std::string& error) {
  const std::vector<std::string> raw = SortedValues(r);
  std::vector<std::string> shown;
  for (const std::string& v : raw) shown.push_back(Shown(r, v));
  r.level.assign(r.dictionary.values.size(), -1);
  std::vector<std::string> yes, no, other;
  // With a named value, every other value counts as no and nothing is left out. The name may be
  // the raw value or its label, and a label shared by several values selects them all.
  if (r.choice.has_value) {
    bool found = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const bool hit = raw[i] == r.choice.value || shown[i] == r.choice.value;
      found |= hit;
      (hit ? yes : no).push_back(shown[i]);
      r.level[r.dictionary.codes.at(raw[i])] = hit ? 0 : 1;
    }
    // Without this check a misspelt value would quietly turn every row into a no.
    if (!found) {
      error = file + ": the value \"" + r.choice.value + "\" never occurs in column " + r.choice.column + " (--" +
              r.spec.name + "); its values are " + Joined(shown);
      return false;
    }
  } else {
    bool coded = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      // The label has the first say and the raw value is tried only when the label reads as
      // neither.
      int v = YesNoValue(shown[i]);
      if (v < 0) v = YesNoValue(raw[i]);
      double x = 0;
      // A number that reads as neither gets the whole column refused, whereas a word that reads as
      // neither only has its rows left out through level -1, provided some other value is a yes or
      // a no.
      if (v < 0 && ParseNumber(raw[i], x)) coded = true;
      (v == 1 ? yes : v == 0 ? no : other).push_back(shown[i]);
      r.level[r.dictionary.codes.at(raw[i])] = v == 1 ? 0 : v == 0 ? 1 : -1;
    }
    // Free text or numeric codes: which value counts is the user's to say.
    if ((yes.empty() && no.empty()) || coded) {
      error = file + ": column " + r.choice.column + " (--" + r.spec.name +
              ") does not hold yes and no only; its values are " + Joined(shown) + "; name the one that counts as --" +
              r.spec.name + " " + r.choice.column + "=VALUE";
      return false;
    }
  }
  // Joins the values of one side, "Y/yes" for instance. With "confirmed" as the named value,
  // "probable/suspected" has 18 characters, over the 16 allowed, so the head becomes "not
  // confirmed".
  auto head = [](const std::vector<std::string>& v, const std::string& fallback) {
    if (v.empty()) return fallback;
    std::string s;
    for (const std::string& x : v) s += (s.empty() ? "" : "/") + x;
    return s.size() > 16 ? fallback : s;
  };
  // The order must match the levels set above: 0 is yes, 1 is no. The table code relies on it for
  // indexes and captions.
  r.heads = {head(yes, "yes"), head(no, r.choice.has_value ? "not " + r.choice.value : "no")};
  return true;
}

// Levels in the values' order (labelled values merge when they share a
// label); false when there are fewer than `least` or more than `most`.
bool ResolveCategory(Role& r, std::size_t least, std::size_t most, const std::string& analysis, const std::string& file,
                     std::string& error) {
  // Tested first: once the dictionary was full, Row dropped the rows with new values, so neither
  // the counts nor the list of values is complete.
  if (r.dictionary.overflow) {
    error = file + ": column " + r.choice.column + " (--" + r.spec.name + ") has more than " +
            std::to_string(kMaxCategoryValues) + " values; " + analysis + " takes " + std::to_string(least) + " to " +
            std::to_string(most);
    return false;
  }
  const std::vector<std::string> raw = SortedValues(r);
  r.level.assign(r.dictionary.values.size(), -1);
  for (const std::string& v : raw) {
    const std::string s = Shown(r, v);
    // Values are merged by what is shown. With 1 and 2 both labelled "Low" and 3 labelled "High",
    // the heads are Low and High, the levels 0, 0 and 1, and `raw` keeps 1 and 3, the first value
    // behind each head.
    auto it = std::find(r.heads.begin(), r.heads.end(), s);
    if (it == r.heads.end()) {
      r.heads.push_back(s);
      r.raw.push_back(v);
      // Taken afresh because push_back may have moved the heads and left the old iterator
      // dangling.
      it = r.heads.end() - 1;
    }
    r.level[r.dictionary.codes.at(v)] = static_cast<int>(it - r.heads.begin());
  }
  // The limits apply to the heads after merging, not to the distinct raw values.
  if (r.heads.size() < least || r.heads.size() > most) {
    error = file + ": column " + r.choice.column + " (--" + r.spec.name + ") has " + std::to_string(r.heads.size()) +
            " value" + (r.heads.size() == 1 ? "" : "s") + ", " + analysis + " takes " + std::to_string(least) +
            (least == most ? "" : " to " + std::to_string(most)) + ": " + Joined(r.heads);
    return false;
  }
  return true;
}

// Twelve significant digits without trailing zeros: 15 stays "15" and 200 / 3 becomes
// "66.6666666667". From 1e12 up the text has an exponent.
std::string Word(long double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.12Lg", v);
  return buf;
}

// Joins a row into a single argument, such as "10,20,30".
std::string RowWord(const std::vector<long double>& cells) {
  std::string s;
  for (long double c : cells) s += (s.empty() ? "" : ",") + Word(c);
  return s;
}

}  // namespace

RoleChoice ParseRoleChoice(const std::string& word) {
  RoleChoice c;
  // Only the first "=" splits, so the value may contain others: "status=a=b" is column "status"
  // with value "a=b". Without one, substr takes the whole word.
  const auto eq = word.find('=');
  c.column = word.substr(0, eq);
  if (eq != std::string::npos) {
    c.value = word.substr(eq + 1);
    c.has_value = true;
  }
  return c;
}

BuiltInput BuildInput(const AnalysisDescriptor& analysis, const TableDesign& design, const LineListRequest& request) {
  BuiltInput out;
  const std::string& file = request.file.path;
  // Returns a copy of `out` as filled so far, so a refusal by the checks on values further down
  // still carries the row counts.
  auto refuse = [&](std::string message) {
    out.status = ReadStatus::Refuse(std::move(message));
    return out;
  };
  std::vector<Role> roles;
  int keys = 0, numbers = 0;
  for (const RoleSpec& spec : design.roles) {
    Role r;
    r.spec = spec;
    auto it = request.roles.find(spec.name);
    // The alternative stands in only when the main role was not given. It becomes a yes/no role
    // and so takes a key instead of a number, which is how `cases` below tells a column of counts
    // from an outcome per row.
    if (it == request.roles.end() && !spec.alternative.empty()) {
      it = request.roles.find(spec.alternative);
      if (it != request.roles.end()) r.spec = {spec.alternative, RoleKind::YesNo};
    }
    if (it == request.roles.end())
      return refuse(analysis.name + " --from needs --" + spec.name + " COL" +
                    (spec.alternative.empty() ? "" : " (or --" + spec.alternative + " COL)"));
    r.choice = it->second;
    if (r.spec.kind == RoleKind::Number)
      r.number = numbers++;
    else
      r.key = keys++;
    roles.push_back(std::move(r));
  }
  // Refuses roles the design does not know, and also an alternative given along with its main
  // role, since only the main one was taken above.
  for (const auto& [name, choice] : request.roles) {
    bool used = false;
    for (const Role& r : roles) used |= r.spec.name == name;
    if (!used) return refuse(analysis.name + " takes no --" + name + " from a line list");
  }

  Collector collector(roles, request);
  out.status = ReadLineList(request.file, collector);
  // A failed read comes before a missing column: without a complete read the collector's findings
  // mean little.
  if (!out.status.ok()) return out;
  if (!collector.error().empty()) return refuse(collector.error());
  out.counts = collector.counts;

  const FormSpec& form = analysis.form;
  // Raised to at least 1 before the cast, since a negative limit would become a huge unsigned
  // number.
  const std::size_t min_rows = static_cast<std::size_t>(std::max(form.min_rows, 1));
  const std::size_t max_rows = static_cast<std::size_t>(std::max(form.max_rows, 1));
  std::string error;
  for (std::size_t i = 0; i < roles.size(); ++i) {
    Role& r = roles[i];
    bool ok = true;
    if (r.spec.kind == RoleKind::YesNo) {
      ok = ResolveYesNo(r, file, error);
    } else if (r.spec.kind == RoleKind::Category) {
      std::size_t least = min_rows, most = max_rows;
      // These shapes compare exactly two groups. In a Ridit design the form's row limits are left
      // to the ordered values.
      if (design.shape == DesignShape::Variances || (design.shape == DesignShape::Ridit && r.spec.name == "group"))
        least = most = 2;
      if (design.shape == DesignShape::CountTable && r.spec.name == "columns") {
        least = static_cast<std::size_t>(form.min_columns);
        most = static_cast<std::size_t>(form.max_columns);
      }
      ok = ResolveCategory(r, least, most, analysis.name, file, error);
    }
    if (!ok) return refuse(error);
  }

  // The rows whose values count, by level.
  auto level = [&](const Key& key, std::size_t role) {
    // A role's index is not its place in the key, because number roles take none: with a group,
    // two number roles and a stratum, the stratum is role 3 but key place 1. Must not be called
    // for a number role.
    const Role& r = roles[role];
    return r.level[key[static_cast<std::size_t>(r.key)]];
  };
  auto name = [&](std::size_t role) { return roles[role].choice.column; };
  std::int64_t used = 0;
  // Drops the rows of a key a yes/no role leaves out; true when they count.
  auto counted = [&](const Key& key, const Tally& t) {
    // The first role without a level takes all t.n rows of the key, so they are reported once. Set
    // roles are passed over because they are given no levels.
    for (std::size_t i = 0; i < roles.size(); ++i)
      if (roles[i].key >= 0 && roles[i].spec.kind != RoleKind::Set && level(key, i) < 0) {
        out.counts.Add(LeftOutReason::NotCounted, name(i), t.n);
        return false;
      }
    return true;
  };
  // The cases of a key: the summed cases column, or the rows of an outcome.
  auto cases = [&](const Key& key, const Tally& t, std::size_t role) -> long double {
    const Role& r = roles[role];
    // A column of counts gives its sum; an outcome column gives the number of rows at level 0, the
    // yes side, and nothing for the others.
    if (r.number >= 0) return t.sum[r.number];
    return level(key, role) == 0 ? static_cast<long double>(t.n) : 0;
  };
  auto time = [&](const Tally& t, std::size_t role) -> long double { return t.sum[roles[role].number]; };

  switch (design.shape) {
    case DesignShape::TwoByTwo:
    case DesignShape::Strata: {
      const bool strata = design.shape == DesignShape::Strata;
      // Role 2 is the stratum; without strata, everything goes into a single table.
      const std::size_t n = strata ? roles[2].heads.size() : 1;
      std::vector<std::array<long double, 4>> cells(n, {0, 0, 0, 0});
      for (const auto& [key, t] : collector.tallies) {
        if (!counted(key, t)) continue;
        const std::size_t s = strata ? static_cast<std::size_t>(level(key, 2)) : 0;
        // The four cells run row by row: a no in role 0 with a yes in role 1 goes to 1 * 2 + 0 =
        // 2, the first cell of the second row.
        cells[s][static_cast<std::size_t>(level(key, 0) * 2 + level(key, 1))] += static_cast<long double>(t.n);
        used += t.n;
      }
      for (std::size_t s = 0; s < n; ++s) {
        BuiltTable b;
        b.caption = strata ? name(2) + " = " + roles[2].heads[s] : "";
        b.row_column = name(0);
        b.column_column = name(1);
        b.row_heads = roles[0].heads;
        b.column_heads = roles[1].heads;
        b.cells = {{cells[s][0], cells[s][1]}, {cells[s][2], cells[s][3]}};
        out.tables.push_back(b);
        const std::vector<long double> v(cells[s].begin(), cells[s].end());
        // A stratum goes out as one word with four numbers, a single table as four words.
        if (strata) {
          out.words.push_back(RowWord(v));
        } else {
          for (long double c : v) out.words.push_back(Word(c));
        }
      }
      break;
    }
    case DesignShape::PersonTime:
    case DesignShape::PersonTimeStrata: {
      const bool strata = design.shape == DesignShape::PersonTimeStrata;
      const std::size_t n = strata ? roles[3].heads.size() : 1;
      std::vector<std::array<long double, 4>> cells(n, {0, 0, 0, 0});
      for (const auto& [key, t] : collector.tallies) {
        if (!counted(key, t)) continue;
        const std::size_t s = strata ? static_cast<std::size_t>(level(key, 3)) : 0;
        // Even places hold cases and odd ones time, so level 1 of role 0 uses places 2 and 3.
        const std::size_t e = static_cast<std::size_t>(level(key, 0)) * 2;
        cells[s][e] += cases(key, t, 1);
        cells[s][e + 1] += time(t, 2);
        used += t.n;
      }
      for (std::size_t s = 0; s < n; ++s) {
        out.tables.push_back({strata ? name(3) + " = " + roles[3].heads[s] : "",
                              name(0),
                              "",
                              roles[0].heads,
                              {name(1), name(2)},
                              {{cells[s][0], cells[s][1]}, {cells[s][2], cells[s][3]}},
                              false});
        const std::vector<long double> v(cells[s].begin(), cells[s].end());
        if (strata) {
          out.words.push_back(RowWord(v));
        } else {
          for (long double c : v) out.words.push_back(Word(c));
        }
      }
      break;
    }
    case DesignShape::MatchedPairs:
    case DesignShape::MatchedTriples: {
      const std::int64_t controls = design.shape == DesignShape::MatchedPairs ? 1 : 2;
      // One matched set, gathered over several keys, since its case and controls usually differ in
      // outcome or exposure.
      struct Set {
        std::int64_t cases = 0, controls = 0, rows = 0;
        bool case_exposed = false;
        int controls_exposed = 0;
        bool counted = true;
      };
      // Indexed by the set's code itself, which relies on the set being role 0 and so at key place
      // 0.
      std::vector<Set> sets(roles[0].dictionary.values.size());
      for (const auto& [key, t] : collector.tallies) {
        Set& s = sets[key[0]];
        // Added before any check, so that a set left out is reported with all its rows.
        s.rows += t.n;
        // One row that is neither yes nor no, in outcome or exposure, spoils the whole set, as its
        // partners cannot be compared without it.
        if (level(key, 1) < 0 || level(key, 2) < 0) {
          s.counted = false;
          continue;
        }
        const bool is_case = level(key, 1) == 0, exposed = level(key, 2) == 0;
        (is_case ? s.cases : s.controls) += t.n;
        // A later case overwrites an earlier one, which does no harm: only sets with exactly one
        // case are used below.
        if (is_case)
          s.case_exposed = exposed;
        else if (exposed)
          s.controls_exposed += static_cast<int>(t.n);
      }
      std::array<long double, 6> cells{};
      for (const Set& s : sets) {
        if (!s.counted || s.cases != 1 || s.controls != controls) {
          out.counts.Add(LeftOutReason::IncompleteSet, name(0), s.rows);
          continue;
        }
        used += s.rows;
        // Cells run from exposed to unexposed, the case choosing the row. In pairs, an exposed
        // case with an unexposed control goes to 1. In triples the column is 2 minus the exposed
        // controls, so an unexposed case with one exposed control goes to 3 + 1 = 4.
        if (controls == 1)
          cells[static_cast<std::size_t>(s.case_exposed ? (s.controls_exposed ? 0 : 1)
                                                        : (s.controls_exposed ? 2 : 3))] += 1;
        else
          cells[static_cast<std::size_t>((s.case_exposed ? 0 : 3) + (2 - s.controls_exposed))] += 1;
      }
      const std::string exposed = roles[2].heads[0], unexposed = roles[2].heads[1];
      if (controls == 1) {
        out.tables.push_back({"",
                              name(1) + " " + roles[1].heads[0] + ": " + name(2),
                              name(1) + " " + roles[1].heads[1] + ": " + name(2),
                              {exposed, unexposed},
                              {exposed, unexposed},
                              {{cells[0], cells[1]}, {cells[2], cells[3]}},
                              true});
        for (int i = 0; i < 4; ++i) out.words.push_back(Word(cells[static_cast<std::size_t>(i)]));
      } else {
        out.tables.push_back({"",
                              name(1) + " " + roles[1].heads[0] + ": " + name(2),
                              "controls " + exposed,
                              {exposed, unexposed},
                              {"2", "1", "0"},
                              {{cells[0], cells[1], cells[2]}, {cells[3], cells[4], cells[5]}},
                              true});
        // One word per row of the table, where pairs give one word per cell.
        out.words.push_back(RowWord({cells[0], cells[1], cells[2]}));
        out.words.push_back(RowWord({cells[3], cells[4], cells[5]}));
      }
      break;
    }
    case DesignShape::Means:
    case DesignShape::Variances: {
      std::vector<Tally> groups(roles[0].heads.size());
      for (const auto& [key, t] : collector.tallies) {
        // Raw values that share a label fall into one group, so their tallies are merged; means
        // and squares cannot simply be added up.
        groups[static_cast<std::size_t>(level(key, 0))].Merge(t);
        used += t.n;
      }
      BuiltTable b{"", name(0), name(1), roles[0].heads, {"mean", "variance", "n"}, {}, false};
      for (const Tally& g : groups) {
        // Divides by n - 1, and a group of one row gets 0 instead of a division by zero. The
        // values 2, 4 and 9 give 26 / 2 = 13, so Means sends "5,13,3".
        const long double var = g.n > 1 ? g.m2 / static_cast<double>(g.n - 1) : 0;
        b.cells.push_back({g.mean, var, static_cast<long double>(g.n)});
        if (design.shape == DesignShape::Means) {
          out.words.push_back(RowWord(b.cells.back()));
        } else {
          // Variances leaves out the mean and sends variance and count as separate words, group by
          // group.
          out.words.push_back(Word(var));
          out.words.push_back(Word(static_cast<long double>(g.n)));
        }
      }
      out.tables.push_back(b);
      break;
    }
    case DesignShape::Percentages:
    case DesignShape::Trend:
    case DesignShape::ClusterRows:
    case DesignShape::Proportion: {
      const bool grouped = design.shape != DesignShape::Proportion;
      // Without a group the outcome moves up to be role 0.
      const std::size_t outcome = grouped ? 1 : 0;
      std::vector<std::array<long double, 2>> cells(grouped ? roles[0].heads.size() : 1, {0, 0});
      for (const auto& [key, t] : collector.tallies) {
        if (!counted(key, t)) continue;
        const std::size_t g = grouped ? static_cast<std::size_t>(level(key, 0)) : 0;
        cells[g][static_cast<std::size_t>(level(key, outcome))] += static_cast<long double>(t.n);
        used += t.n;
      }
      BuiltTable b{"",
                   grouped ? name(0) : "",
                   name(outcome),
                   grouped ? roles[0].heads : std::vector<std::string>{""},
                   roles[outcome].heads,
                   {},
                   true};
      bool numeric_scores = true;
      double score = 0;
      // The categories' own numbers serve as scores only if all of them are numbers. A single one
      // that is not makes every score its place in order, 1, 2, 3 and so on, so the two scales
      // never mix.
      if (design.shape == DesignShape::Trend)
        for (const std::string& v : roles[0].raw) numeric_scores &= ParseNumber(v, score);
      for (std::size_t g = 0; g < cells.size(); ++g) {
        const long double yes = cells[g][0], all = cells[g][0] + cells[g][1];
        b.cells.push_back({cells[g][0], cells[g][1]});
        // The words differ by shape although the table is the same. For 3 yes and 1 no,
        // Percentages sends "75,4", ClusterRows "3,4" and Proportion the two words "3" and "4";
        // Trend sends the score and then yes and no, not the total.
        switch (design.shape) {
          case DesignShape::Percentages: out.words.push_back(RowWord({all > 0 ? 100 * yes / all : 0, all})); break;
          case DesignShape::Trend:
            if (numeric_scores)
              ParseNumber(roles[0].raw[g], score);
            else
              score = static_cast<double>(g + 1);
            out.words.push_back(RowWord({score, cells[g][0], cells[g][1]}));
            break;
          case DesignShape::ClusterRows: out.words.push_back(RowWord({yes, all})); break;
          default: out.words.push_back(Word(yes)); out.words.push_back(Word(all));
        }
      }
      out.tables.push_back(b);
      break;
    }
    case DesignShape::Rates: {
      std::vector<std::array<long double, 2>> cells(roles[0].heads.size(), {0, 0});
      for (const auto& [key, t] : collector.tallies) {
        if (!counted(key, t)) continue;
        const std::size_t g = static_cast<std::size_t>(level(key, 0));
        // Role 1 may be a column of counts or an outcome, as in the person-time shapes; role 2 is
        // always summed.
        cells[g][0] += cases(key, t, 1);
        cells[g][1] += time(t, 2);
        used += t.n;
      }
      BuiltTable b{"", name(0), "", roles[0].heads, {name(1), name(2)}, {}, false};
      for (const auto& c : cells) {
        b.cells.push_back({c[0], c[1]});
        out.words.push_back(RowWord({c[0], c[1]}));
      }
      out.tables.push_back(b);
      break;
    }
    case DesignShape::Ridit:
    case DesignShape::CountTable:
    case DesignShape::SquareTable: {
      // Ridit's rows are the ordered values, its two columns the groups.
      const std::size_t down = design.shape == DesignShape::Ridit ? 1 : 0;
      // Both are role indexes. In a Ridit design role 0, the group, runs across; in the others it
      // runs down.
      const std::size_t across = 1 - down;
      if (design.shape == DesignShape::SquareTable) {
        // Both observers on the categories either of them used.
        std::vector<std::string> all = roles[0].raw;
        // With A and B in one column and B and C in the other, both get A, B, C, so that the
        // diagonal means agreement.
        for (const std::string& v : roles[1].raw)
          if (std::find(all.begin(), all.end(), v) == all.end()) all.push_back(v);
        std::sort(all.begin(), all.end(), [](const std::string& a, const std::string& b) { return ValueBefore(a, b); });
        // Each column has passed the limit alone, but together they can exceed it: two columns of
        // three values with none in common make six.
        if (all.size() > max_rows)
          return refuse(file + ": columns " + name(0) + " and " + name(1) + " have " + std::to_string(all.size()) +
                        " categories between them, " + analysis.name + " takes at most " + std::to_string(max_rows) +
                        ": " + Joined(all));
        for (Role& r : roles) {
          // Maps a role's old levels to places in `all`: for the column with B and C, 0 becomes 1
          // and 1 becomes 2. It has to be worked out before the heads are replaced, as `level`
          // still refers to the old ones.
          std::vector<int> to(r.heads.size());
          for (std::size_t i = 0; i < r.raw.size(); ++i)
            to[i] = static_cast<int>(std::find(all.begin(), all.end(), r.raw[i]) - all.begin());
          for (int& l : r.level)
            if (l >= 0) l = to[static_cast<std::size_t>(l)];
          r.heads.clear();
          for (const std::string& v : all) r.heads.push_back(Shown(r, v));
        }
      }
      // Sized only now, after a square table has had its heads widened to the shared list; a
      // category that one observer never used keeps its zeros.
      std::vector<std::vector<long double>> cells(roles[down].heads.size(),
                                                  std::vector<long double>(roles[across].heads.size(), 0));
      for (const auto& [key, t] : collector.tallies) {
        cells[static_cast<std::size_t>(level(key, down))][static_cast<std::size_t>(level(key, across))] +=
            static_cast<long double>(t.n);
        used += t.n;
      }
      out.tables.push_back({"", name(down), name(across), roles[down].heads, roles[across].heads, cells, true});
      for (const auto& row : cells) out.words.push_back(RowWord(row));
      break;
    }
  }
  out.counts.used = used;
  // The reasons by kind, then in the roles' order, whatever order the
  // combinations were met in.
  auto rank = [&](const LeftOut& l) {
    // Sorting is needed because `counted` adds reasons in the order of a hash map, which is not
    // fixed. A column used by two roles ranks by the first of them.
    std::size_t role = 0;
    while (role < roles.size() && roles[role].choice.column != l.column) ++role;
    return std::make_pair(static_cast<int>(l.reason), role);
  };
  std::stable_sort(out.counts.left_out.begin(), out.counts.left_out.end(),
                   [&](const LeftOut& a, const LeftOut& b) { return rank(a) < rank(b); });
  return out;
}
