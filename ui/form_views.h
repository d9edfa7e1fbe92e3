#pragma once
// The views of an analysis window built from its descriptor's form: the
// entry fields (single values and rows), the radio choices and the check
// boxes. It inserts them into the window, reads the values the computation
// receives (AnalysisValues, in the form's order) and clears them to the
// form's initial values and defaults.

#include <string>
#include <vector>

#include "ui/analysis_descriptor.h"

class CheckBoxes;
struct Rect;
class Group;
class RadioButtons;
class TNumericField;

class FormViews {
 public:
  // Inserts into `window` the entry field `entry` describes at (x, y), as wide as
  // its mask plus 2 (or in `bounds`), with its label (if any) from
  // entry.label_x to the field on the same row. The field is not yet one of
  // the form's values: AddField or AddRowField makes it one.
  static TNumericField* InsertField(Group& window, const FieldSpec& entry, int x, int y);
  static TNumericField* InsertField(Group& window, const FieldSpec& entry, const Rect& bounds);

  // Makes `field` the next single value, or the next column of `row`
  // (rows from 0, added in order), cleared to `initial` (or to the hint
  // `cleared_text`, when given).
  void AddField(TNumericField* field, long double initial, std::string cleared_text = {});
  void AddRowField(std::size_t row, TNumericField* field, long double initial);

  // Inserts the form's fixed texts (those a window of `window_rows` rows has),
  // its radio choices (with the label over them) and its check boxes, each
  // at its place.
  void InsertExtras(Group& window, const FormSpec& form, int window_rows);

  // The values as the fields, buttons and boxes show them now.
  AnalysisValues Values() const;
  // Every field to its initial value, every choice and box to its default.
  void Clear();
  // Shows `values`' fields and rows in the fields (those the form has; the
  // choices and boxes stay as they are).
  void Show(const AnalysisValues& values);
  std::size_t Rows() const { return rows_.size(); }
  // The fields of the first row (a table's columns); 0 without rows.
  std::size_t Columns() const { return rows_.empty() ? 0 : rows_.front().size(); }

 private:
  struct Entry {
    TNumericField* field;
    long double initial;
    std::string cleared_text;
  };
  std::vector<Entry> fields_;
  std::vector<std::vector<Entry>> rows_;
  std::vector<std::pair<RadioButtons*, int>> choices_;
  std::vector<std::pair<CheckBoxes*, bool>> checks_;
};
