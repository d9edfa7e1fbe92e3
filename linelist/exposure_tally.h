#pragma once
// One pass over a line list for the attack-rate table: for the outcome, the
// optional stratifying column and every exposure column, the counts of each
// combination of exposure value, outcome value and stratum. Values are told
// apart as the file writes them (after trimming spaces); a missing cell is
// counted, never taken as a value.
//
// An outcome or exposure named with its value (COL=VALUE) is split into that
// value, as the file writes it (a labelled data set's code), and all the
// others; one named alone keeps its first two values, and a third marks it
// as having too many (its first few values are kept for the message). A
// stratifying column keeps up to kMaxTalliedStrata values, and a further one
// marks it as having too many. Value labels are kept for the report.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "linelist/line_list_file.h"
#include "linelist/read_status.h"
#include "linelist/row_sink.h"

// Most strata the stratified ratio takes (the stratified analyses' rows).
inline constexpr std::size_t kMaxTalliedStrata = 10;

struct ValueChoice {
  std::string column;
  std::string value;  // the value that counts (ill, exposed)
  bool has_value = false;
};

// The values of one column as the tally saw them.
struct ColumnValues {
  // Named with its value: [0] is that value, [1] stands for the others.
  // Else the values in the order first seen, at most two.
  std::vector<std::string> values;
  bool too_many = false;              // a third value was seen (named alone)
  std::vector<std::string> examples;  // the first values seen, for a refusal
  std::int64_t missing = 0;           // rows with a missing cell
  std::int64_t seen_value = 0;        // named with its value: rows that have it
  std::vector<std::pair<std::string, std::string>> labels;  // value, label

  // The label of `value`, or the value itself.
  const std::string& Shown(const std::string& value) const;
};

// counts[stratum][exposure value][outcome value].
using StratumCells = std::array<std::array<std::int64_t, 2>, 2>;

struct ExposureColumn {
  ValueChoice choice;
  ColumnValues values;
  std::vector<StratumCells> cells;  // one per stratum (one without strata)
};

struct ExposureTally {
  ReadStatus status;
  std::int64_t rows = 0;              // rows of data read
  std::int64_t outcome_missing = 0;   // rows left out: outcome missing
  std::int64_t stratum_missing = 0;   // rows left out: stratum missing (after the outcome's)
  ColumnValues outcome;
  ColumnValues strata;                // the stratifying column's values, in the order first seen
  std::vector<ExposureColumn> exposures;  // in the file's order when none were named
};

// Reads `file` once. With `exposures` empty every column but the outcome
// and `by` is tallied. Refused, naming it, when a column named does not
// exist.
ExposureTally TallyExposures(const LineListFile& file, const ValueChoice& outcome,
                             const std::vector<ValueChoice>& exposures, const std::string& by,
                             const std::vector<std::string>& missing);
