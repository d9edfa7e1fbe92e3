/*
 * Lays out the fixed two-by-two form on the table window's cell and count handling. The box is
 * drawn first, the first four fields become its cells, and later fields, extras and the frame
 * follow.
 */
#include "ui/two_by_two_window.h"

#include "platform/views/static_text.h"
#include "ui/form_views.h"

namespace {

// Cells repeat every 9 columns and 2 rows, stepping over the border between them: cell (1, 1)
// spans columns 15 to 22 on row 5.
Rect CellBounds(int r, int c) { return Rect(6 + 9 * c, 3 + 2 * r, 14 + 9 * c, 4 + 2 * r); }

}  // namespace

void T2x2Window::InsertBox() {
  static const char* const kBox[] = {"┌────────┬────────┐", "│        │        │", "├────────┼────────┤",
                                     "│        │        │", "└────────┴────────┘"};
  for (int i = 0; i < 5; ++i) Insert(std::make_unique<StaticText>(Rect(5, 2 + i, 24, 3 + i), kBox[i]));
}

T2x2Window::T2x2Window(const AnalysisDescriptor& descriptor)
    : TTableWindow(Rect(0, 0, descriptor.form.width, descriptor.form.height), 2, 2, 9,
                   descriptor.title ? descriptor.title() : std::string()) {
  UseDescriptor(descriptor);
  InsertBox();
  const auto& fields = descriptor.form.fields;
  // Fields fill the box row by row: field 2 gives 2 / 2 = 1 and 2 % 2 = 0, the start of the second
  // row.
  for (int i = 0; i < 4 && i < static_cast<int>(fields.size()); ++i)
    AddCell(i / 2, i % 2, CellBounds(i / 2, i % 2), fields[static_cast<std::size_t>(i)]);
  // Fields after the four cells are labelled fields at their places.
  for (std::size_t i = 4; i < fields.size(); ++i)
    Form().AddField(FormViews::InsertField(*this, fields[i], fields[i].x, fields[i].y), fields[i].initial);
  Form().InsertExtras(*this, descriptor.form, 2);
  InitFrame(Rect(2, 8, descriptor.form.width - 5, descriptor.form.height), descriptor.form.chart_button);
}
