#pragma once
// The analysis window of a descriptor whose form is laid out as Fields or
// Rows (the table layouts are TTableWindow and T2x2Window).
//
// Fields: each field at its place (x, y), its label at label_x.
// Rows: `rows` rows of the form's row fields, row r (from 0) on the row
// fields' y + r, each row labelled "# ~N~" (or form.row_label(r)) at the
// first row field's label_x (when left of it), the column heads (column_head_keys) on the
// row above the first row, each over its column. The form's single fields,
// if any, stand at their places as in Fields.
//
// The window is form.width wide and form.height - (max_rows - rows) high
// (at least form.min_height);
// the output pane starts at form.output_y (moved up the same way), or two
// rows under the lowest field.

#include "ui/analysis_window.h"

class TFormWindow : public TAnalysisWindow {
 public:
  TFormWindow(const AnalysisDescriptor& descriptor, int rows);
};

// Opens the window of `descriptor` on the desktop: with rows and a
// count_title_key, AskGroupCount first (AskTableSize for a table whose
// columns are chosen too; nothing opens on cancel); then the
// window of its layout with the chosen (or the most) rows, its help
// context, cleared. Returns the window, owned by the desktop, or nullptr
// (also for a NotepadForm, whose dialog is no analysis window).
TAnalysisWindow* OpenDescriptorWindow(const AnalysisDescriptor& descriptor);
