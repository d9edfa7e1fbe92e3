#pragma once
// The small modal dialog that asks how many groups, strata or rows a
// multi-row analysis takes before its window opens: a centred dialog of
// `width` x `height`, an OK button (the default) at (27, 4), a cancel button
// GetStr(kCancelKey) at (27, 6), both `button_width` wide, one radio button per
// allowed count ("~2~" to "~1~0") from (radio_x, radio_y) and, when a label
// is given, the label linked to them from column label_x to label_end on
// row 2. The first count is chosen before every run.

#include <cstdint>
#include <optional>
#include <string>

class Group;

struct GroupCountDialog {
  std::string title;
  std::string label;  // empty: no label
  std::uint16_t help_context = 0;
  int width = 50, height = 15;
  int label_x = 8, label_end = 49;
  int radio_x = 15, radio_y = 4;
  int button_width = 10;
  int min_count = 2, max_count = 10;
};

// The count chosen (min_count to max_count), or nothing on cancel.
std::optional<int> AskGroupCount(Group& desktop, const GroupCountDialog& dialog);

// The size of a table of counts, rows and columns each 2 to 6: a centred
// dialog of 40 x 10 titled `title`, the `heading` on row 2 from column 6,
// the row counts from (5, 3) and the column counts from (15, 3), OK at
// (27, 4) and cancel GetStr(kCancelKey) at (27, 6). Both start at 2 every time.
struct TableSizeDialog {
  std::string title;
  std::string heading;
  std::uint16_t help_context = 0;
  int min_count = 2, max_count = 6;
};
struct TableSize {
  int rows = 0, cols = 0;
};
std::optional<TableSize> AskTableSize(Group& desktop, const TableSizeDialog& dialog);
