/*
 * Maps an analysis's form to the shape and roles by which a line list fills it. DesignOf reduces
 * the form to two lists of names, one for its single fields and one for its repeated rows, and
 * runs through a fixed order of tests in which the first match wins. The result depends only on
 * the descriptor passed in, and a form that matches nothing gives nullopt. AllRoleNames is a
 * separate list that has to be kept in step with the roles used in the designs.
 */
#include "linelist/table_design.h"

namespace {

// Leaves out fields that carry an option, so that they do not upset the comparisons by position
// below.
std::vector<std::string> NamesOf(const std::vector<FieldSpec>& fields) {
  std::vector<std::string> names;
  for (const FieldSpec& f : fields)
    if (f.option.empty()) names.push_back(f.name);
  return names;
}

// The size test comes first because the loop indexes `names` without a bound. Names past `want`
// are ignored: x, n and a third one still start with x, n.
bool Starts(const std::vector<std::string>& names, std::initializer_list<const char*> want) {
  if (names.size() < want.size()) return false;
  std::size_t i = 0;
  for (const char* w : want)
    if (names[i++] != w) return false;
  return true;
}

bool Is(const std::vector<std::string>& names, std::initializer_list<const char*> want) {
  return names.size() == want.size() && Starts(names, want);
}

const RoleSpec kExposure{"exposure", RoleKind::YesNo};
const RoleSpec kOutcome{"outcome", RoleKind::YesNo};
const RoleSpec kBy{"by", RoleKind::Category};
const RoleSpec kCases{"cases", RoleKind::Number, "outcome"};
const RoleSpec kTime{"time", RoleKind::Number};
const RoleSpec kSet{"set", RoleKind::Set};
const RoleSpec kCase{"case", RoleKind::YesNo};
const RoleSpec kGroup{"group", RoleKind::Category};
const RoleSpec kValue{"value", RoleKind::Number};

}  // namespace

std::optional<TableDesign> DesignOf(const AnalysisDescriptor& analysis) {
  const FormSpec& form = analysis.form;
  const std::vector<std::string> fields = NamesOf(form.fields);
  const std::vector<std::string> row = NamesOf(form.row_fields);
  const bool rows = form.max_rows > 0;
  // Matched designs share the two-by-two form; their fields' descriptions
  // speak of pairs.
  const bool pairs = !form.fields.empty() && form.fields[0].description.starts_with("pairs");
  // Pairs are tested before the analysis's name because the fields are the same a, b, c, d;
  // falling through would ask for an outcome column and no matched set.
  if (form.layout == FormLayout::Table2x2 && Starts(fields, {"a", "b", "c", "d"})) {
    if (pairs) return TableDesign{DesignShape::MatchedPairs, {kSet, kCase, kExposure}};
    if (analysis.name == "screening")
      return TableDesign{DesignShape::TwoByTwo, {{"test", RoleKind::YesNo}, {"reference", RoleKind::YesNo}}};
    return TableDesign{DesignShape::TwoByTwo, {kExposure, kOutcome}};
  }
  if (!rows && Is(fields, {"a", "pt1", "c", "pt0"}))
    return TableDesign{DesignShape::PersonTime, {kExposure, kCases, kTime}};
  if (!rows && Is(fields, {"var1", "n1", "var2", "n2"})) return TableDesign{DesignShape::Variances, {kGroup, kValue}};
  // A cluster sample's design effect, after x and n, is typed as before.
  if (!rows && Starts(fields, {"x", "n"})) return TableDesign{DesignShape::Proportion, {kOutcome}};
  // Past this point the form repeats rows and `row` or the layout decides. A count table whose
  // max_rows is 0 stops here too.
  if (!rows) return std::nullopt;
  if (Is(row, {"a", "b", "c", "d"})) return TableDesign{DesignShape::Strata, {kExposure, kOutcome, kBy}};
  if (Is(row, {"a", "pt1", "c", "pt0"}))
    return TableDesign{DesignShape::PersonTimeStrata, {kExposure, kCases, kTime, kBy}};
  if (Is(row, {"both", "one", "none"})) return TableDesign{DesignShape::MatchedTriples, {kSet, kCase, kExposure}};
  if (Is(row, {"mean", "var", "n"})) return TableDesign{DesignShape::Means, {kGroup, kValue}};
  if (Is(row, {"pct", "n"})) return TableDesign{DesignShape::Percentages, {kGroup, kOutcome}};
  if (Is(row, {"events", "time"})) return TableDesign{DesignShape::Rates, {kGroup, kCases, kTime}};
  // The value is a Category here, unlike kValue, because its levels are counted and not averaged.
  if (Is(row, {"ref", "cmp"})) return TableDesign{DesignShape::Ridit, {kGroup, {"value", RoleKind::Category}}};
  if (Is(row, {"score", "ill", "well"}))
    return TableDesign{DesignShape::Trend, {{"exposure", RoleKind::Category}, kOutcome}};
  if (Is(row, {"num", "den"}))
    return TableDesign{DesignShape::ClusterRows, {{"cluster", RoleKind::Category}, kOutcome}};
  // Square has to be asked first, since the next test takes any count table.
  if (form.layout == FormLayout::CountTable && form.square)
    return TableDesign{DesignShape::SquareTable, {{"rater1", RoleKind::Category}, {"rater2", RoleKind::Category}}};
  if (form.layout == FormLayout::CountTable)
    return TableDesign{DesignShape::CountTable, {{"rows", RoleKind::Category}, {"columns", RoleKind::Category}}};
  return std::nullopt;
}

// Built on the first call and kept until the program ends, so the reference stays valid. A role
// added to a design above must be added here by hand.
const std::vector<std::string>& AllRoleNames() {
  static const std::vector<std::string> names = {"exposure", "outcome", "test",   "reference", "by",    "cases",
                                                 "time",     "set",     "case",   "group",     "value", "rows",
                                                 "columns",  "rater1",  "rater2", "cluster"};
  return names;
}
