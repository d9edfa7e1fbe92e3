/*
 * Builds a window of count cells from a descriptor. The size is worked out from the form before
 * the base window exists, then the box lines, the cells, the form's extras and the frame are
 * inserted in that order. AddCell ties each field to its slot in counts_ and registers it with the
 * form, so edits, clearing and Counts() share one array.
 */
#include "ui/table_window.h"

#include <algorithm>

#include "platform/views/static_text.h"
#include "ui/count_table.h"
#include "ui/language_strings.h"
#include "ui/numeric_field.h"

namespace {

Rect ToRect(const GridRect& g) { return Rect(g.ax, g.ay, g.bx, g.by); }

// "Cell in row R, column C" (from 1), for the cell's range message.
constexpr int kCellNameKey = 1301;

std::string CellName(int r, int c) {
  std::string name = GetStr(kCellNameKey);
  // Replaces the first occurrence of a mark; a text without the mark is left as it is.
  auto put = [&name](std::string_view mark, int n) {
    if (std::size_t at = name.find(mark); at != std::string::npos) name.replace(at, mark.size(), std::to_string(n));
  };
  put("%r", r + 1);
  put("%c", c + 1);
  return name;
}

}  // namespace

TTableWindow::TTableWindow(const Rect& bounds, int rows, int cols, int cellWidth, const std::string& windowTitle)
    : TAnalysisWindow(bounds, windowTitle),
      rows_(std::clamp(rows, 1, CountTableLayout::MaxRows)),
      cols_(std::clamp(cols, 1, CountTableLayout::MaxCols)),
      cell_width_(cellWidth) {}

namespace {

// The table's columns: as many as its rows when square, `cols` of its row
// fields when they are chosen, or all of them.
int ColumnsOf(const FormSpec& form, int rows, int cols) {
  // A square form ignores `cols`: 4 rows give 4 columns. Otherwise a `cols` of 0, or one beyond
  // the row fields, means all of them.
  if (form.square) return rows;
  const int all = static_cast<int>(form.row_fields.size());
  return cols > 0 && cols < all ? cols : all;
}

int CellWidthOf(const FormSpec& form) {
  std::size_t widest = 1;
  for (const FieldSpec& f : form.row_fields) widest = std::max(widest, f.mask.size());
  return static_cast<int>(widest) + 3;  // the mask, the two margins of its field, the border
}

}  // namespace

TTableWindow::TTableWindow(const AnalysisDescriptor& descriptor, int rows, int cols)
    : TTableWindow(Rect(0, 0, CountTableLayout(rows, ColumnsOf(descriptor.form, rows, cols), CellWidthOf(descriptor.form)).Width(),
                        CountTableLayout(rows, ColumnsOf(descriptor.form, rows, cols), CellWidthOf(descriptor.form)).Height()),
                   rows, ColumnsOf(descriptor.form, rows, cols), CellWidthOf(descriptor.form),
                   descriptor.title ? descriptor.title() : std::string()) {
  // AddCell looks at Descriptor() to decide how a cell is registered, so this comes before any
  // cell is added.
  UseDescriptor(descriptor);
  CountTableLayout layout(rows_, cols_, cell_width_);
  std::vector<std::string> lines = layout.BoxLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int y = static_cast<int>(i) + 2;
    // Two cells of width 9 need 2 * 9 + 1 = 19 columns, the extra one closing the box on the
    // right.
    Insert(std::make_unique<StaticText>(Rect(2, y, 2 + (cell_width_ * cols_) + 1, y + 1), lines[i]));
  }
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c)
      AddCell(r, c, ToRect(layout.Field(r, c)), descriptor.form.row_fields[static_cast<std::size_t>(c)]);
  Form().InsertExtras(*this, descriptor.form, rows_);
  InitFrame(ToRect(layout.OutBounds()), descriptor.form.chart_button);
}

void TTableWindow::AddCell(int r, int c, const Rect& bounds, const FieldSpec& entry) {
  FieldSpec cell = entry;
  cell.label_key = 0;
  cell.label.clear();
  cell.integer = true;  // a count
  // The cast is unchecked and relies on `integer` having been set above.
  auto* field = static_cast<TIntField*>(FormViews::InsertField(*this, cell, bounds));
  field->SetName(CellName(r, c));
  // Cells are packed by the actual column count: with 3 columns, cell (1, 2) is count 5. The field
  // keeps a pointer into this window's array.
  field->Bind(&counts_[static_cast<std::size_t>(r * cols_ + c)]);
  if (Descriptor() && Descriptor()->form.layout == FormLayout::CountTable)
    Form().AddRowField(static_cast<std::size_t>(r), field, entry.initial);
  else
    Form().AddField(field, entry.initial);
}

void TTableWindow::ClearForm() {
  TAnalysisWindow::ClearForm();
  counts_.fill(0);
}
