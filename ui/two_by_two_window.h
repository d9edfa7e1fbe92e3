#pragma once
// The two-by-two table window: four count fields in a box from column 5,
// rows 2 to 6, above the output pane, with a chart button, built from a
// descriptor's Table2x2 form. Counts() holds a, b, c, d: first row a, b;
// second row c, d. The cells are the form's four fields with their masks
// and ranges, the window has the form's size, texts, choices and check
// boxes, and the descriptor's computation writes the whole report, table
// echo included.

#include "ui/table_window.h"

class T2x2Window : public TTableWindow {
 public:
  explicit T2x2Window(const AnalysisDescriptor& descriptor);

 private:
  void InsertBox();
};
