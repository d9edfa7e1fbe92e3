#pragma once
// The small modal dialog that asks how many groups, strata or rows a
// multi-row analysis takes before its window opens: a centred dialog of
// 50 x `height`, an OK button (the default) at (27, 4), a cancel button
// GetStr(213) at (27, 6), one radio button per allowed count ("~2~" to
// "~1~0") from (15, radioY) and, when a label is given, the label linked to
// them from column labelX to labelEnd on row 2. The first count is chosen
// before every run.

#include <cstdint>
#include <optional>
#include <string>

class Group;

struct GroupCountDialog {
  std::string title;
  std::string label;  // empty: no label
  std::uint16_t help_context = 0;
  int height = 15;
  int label_x = 8, label_end = 49;
  int radio_y = 4;
  int min_count = 2, max_count = 10;
};

// The count chosen (min_count to max_count), or nothing on cancel.
std::optional<int> AskGroupCount(Group& desktop, const GroupCountDialog& dialog);
