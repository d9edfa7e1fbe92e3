#pragma once
// What an analysis needs from a line list, read from its form: the columns
// it asks for (its roles, named as the command line names them) and the
// shape its cells are filled in. The form's layout and its field names say
// the shape (a two-by-two table of a, b, c, d; rows of a, b, c, d per
// stratum; rows of mean, var, n per group; a table of counts), so an
// analysis added to the list with one of these forms is read from a line
// list with nothing more; the role names alone differ between families
// (--test and --reference for screening, --exposure and --outcome for
// the other two-by-two tables).

#include <optional>
#include <string>
#include <vector>

#include "ui/analysis_descriptor.h"

// How the cells are filled.
enum class DesignShape {
  TwoByTwo,          // fields a, b, c, d: first role yes/no by second role yes/no
  Strata,            // rows a, b, c, d: the same per value of --by
  PersonTime,        // fields a, pt1, c, pt0: cases and person-time by exposure
  PersonTimeStrata,  // rows a, pt1, c, pt0: the same per value of --by
  MatchedPairs,      // fields a, b, c, d: pairs of one case and one control by their exposures
  MatchedTriples,    // rows both, one, none: sets of one case and two controls
  Means,             // rows mean, var, n: of --value per --group
  Variances,         // fields var1, n1, var2, n2: of --value in the two --group values
  Percentages,       // rows pct, n: of --outcome per --group
  Rates,             // rows events, time: cases and person-time per --group
  Ridit,             // rows ref, cmp: counts of --value's ordered values in the two --group values
  CountTable,        // --rows by --columns counts
  SquareTable,       // --rater1 by --rater2 counts, on the values of both
  Trend,             // rows score, ill, well: --outcome per ordered --exposure value
  Proportion,        // fields x, n (then any typed): --outcome yes among all
  ClusterRows,       // rows num, den: --outcome per --cluster
};

// How a role's column is read.
enum class RoleKind {
  YesNo,     // COL[=VALUE]: the value that counts, or the column's yes/no words
  Category,  // COL: one level per value, in the values' order
  Number,    // COL: a number per row (person-time, a measure)
  Set,       // COL: the matched set of each row, any number of them
};

struct RoleSpec {
  std::string name;  // command-line option without "--": "exposure"
  RoleKind kind = RoleKind::YesNo;
  // A role that may stand in for this one when it is not given ("outcome"
  // for "cases": a yes/no column counted as one case per row).
  std::string alternative = {};
};

struct TableDesign {
  DesignShape shape = DesignShape::TwoByTwo;
  std::vector<RoleSpec> roles;
};

// The design of `analysis`, or nothing when its form is not filled from a
// line list (a sample size, a probability, a single proportion typed as a
// percentage).
std::optional<TableDesign> DesignOf(const AnalysisDescriptor& analysis);

// Every role option any design takes ("exposure", "outcome", "by", ...).
const std::vector<std::string>& AllRoleNames();
