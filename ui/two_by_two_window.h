#pragma once
// The two-by-two table window: four count fields (0 to 999999, as the
// six-place mask allows) in a box from column 5, rows 2 to 6, above the
// output pane, with a chart button. Counts() holds a, b, c, d: first row
// a, b; second row c, d. The compute command echoes the table with its
// margins, then runs Compute.

#include "ui/table_window.h"

class T2x2Window : public TTableWindow {
 public:
  T2x2Window(int width, int height, const std::string& title);

  void WriteTable() override;
};
