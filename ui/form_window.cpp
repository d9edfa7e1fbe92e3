/*
 * Turns a descriptor into an open analysis window: the size is asked for first where the form
 * calls for it, then the window of the form's layout is built and handed on to be opened.
 * TFormWindow places the single fields, then the rows, then the extras, and sets up the output
 * pane last, because its top may depend on the lowest field placed. Fields are registered in form
 * order, which is the order the computation receives their values in.
 */
#include "ui/form_window.h"

#include <algorithm>

#include "platform/views/application.h"
#include "platform/views/desktop.h"
#include "platform/views/draw_context.h"
#include "platform/views/label.h"
#include "platform/views/static_text.h"
#include "ui/ask_group_count.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/notepad_form.h"
#include "ui/numeric_field.h"
#include "ui/two_by_two_window.h"

namespace {

// Rows fewer than the most shorten the window by one row each.
int Shrink(const FormSpec& form, int rows) {
  // With max_rows 10 and 4 rows the result is 6; a form with max_rows 0 never shrinks.
  return form.max_rows > 0 ? std::max(0, form.max_rows - rows) : 0;
}

Rect WindowBounds(const AnalysisDescriptor& d, int rows) {
  return Rect(0, 0, d.form.width, std::max(d.form.min_height, d.form.height - Shrink(d.form, rows)));
}

}  // namespace

TFormWindow::TFormWindow(const AnalysisDescriptor& descriptor, int rows)
    : TAnalysisWindow(WindowBounds(descriptor, rows), descriptor.title ? descriptor.title() : std::string()) {
  UseDescriptor(descriptor);
  const FormSpec& form = descriptor.form;
  int lowest = 0;
  for (const FieldSpec& f : form.fields) {
    Form().AddField(FormViews::InsertField(*this, f, f.x, f.y), f.initial, f.cleared_text);
    lowest = std::max(lowest, f.y);
  }
  if (!form.row_fields.empty()) {
    const FieldSpec& first = form.row_fields.front();
    // Heads stand once, over the first group of rows; later groups get none.
    for (std::size_t j = 0; j < form.column_head_keys.size() && j < form.row_fields.size(); ++j) {
      const FieldSpec& column = form.row_fields[j];
      const std::string head = GetStr(form.column_head_keys[j]);
      Insert(std::make_unique<StaticText>(
          Rect(column.x, column.y - 1, column.x + std::max(1, HotTextWidth(head)), column.y), head));
    }
    for (int r = 0; r < rows; ++r) {
      // Rows past rows_per_group start again at the top, shifted sideways: with 10 per group, row
      // 12 falls in group 1, so dx = group_step and dy = 12 - 10 = 2. Without groups dx is 0 and
      // dy is r.
      const int group = form.rows_per_group > 0 ? r / form.rows_per_group : 0;
      const int dx = group * form.group_step, dy = r - group * form.rows_per_group;
      TNumericField* lead = nullptr;
      const std::string row_label = form.row_label ? form.row_label(r) : "# ~" + IntToStr(r + 1) + "~";
      const std::string row_name = form.row_name ? form.row_name(r) : row_label;
      for (std::size_t j = 0; j < form.row_fields.size(); ++j) {
        const FieldSpec& column = form.row_fields[j];
        FieldSpec cell = column;
        // The copy loses its label so that InsertField draws none per cell; one label for the
        // whole row follows the loop.
        cell.label_key = 0;
        cell.label.clear();
        TNumericField* field = FormViews::InsertField(*this, cell, column.x + dx, column.y + dy);
        // Named in a range message by its column's head and its row's label.
        const std::string head = j < form.column_head_keys.size() ? StripTilde(GetStr(form.column_head_keys[j])) : "";
        field->SetName(head.empty() ? row_name : head + ", " + row_name);
        if (!lead) lead = field;
        // Initial values can climb by row: initial 1 with initial_step 1 gives 3 in row 2.
        Form().AddRowField(static_cast<std::size_t>(r), field, column.initial + r * column.initial_step);
      }
      // The row's label is tied to its first field and ends where that field starts.
      if (first.label_x < first.x)
        Insert(std::make_unique<Label>(Rect(first.label_x + dx, first.y + dy, first.x + dx, first.y + dy + 1),
                                       row_label, lead));
      lowest = std::max(lowest, first.y + dy);
    }
  }
  Form().InsertExtras(*this, form, rows);
  const int out_y = form.output_y > 0 ? form.output_y - Shrink(form, rows) : lowest + 2;
  InitFrame(Rect(2, out_y, Size().x - 1, Size().y), form.chart_button);
}

TAnalysisWindow* OpenDescriptorWindow(const AnalysisDescriptor& descriptor) {
  Application* app = Application::Current();
  Desktop* desktop = app ? app->GetDesktop() : nullptr;
  if (!desktop) return nullptr;
  const FormSpec& form = descriptor.form;
  if (form.layout == FormLayout::NotepadForm) {
    OpenNotepadForm(descriptor);
    return nullptr;
  }
  // Without a question the window opens with the most rows, and with max_columns columns or, when
  // that is 0, one per row field.
  int rows = form.max_rows;
  int cols = form.max_columns > 0 ? form.max_columns : static_cast<int>(form.row_fields.size());
  if (form.layout == FormLayout::CountTable && form.max_columns > 0 && form.count_title_key != 0) {
    TableSizeDialog ask;
    ask.title = StripTilde(GetStr(form.count_title_key));
    ask.heading = form.count_label_key != 0 ? GetStr(form.count_label_key) : std::string();
    ask.help_context = descriptor.help_context;
    // One range serves both dimensions, so it is narrowed to sizes both allow: rows 2 to 10 with
    // columns 3 to 8 give 3 to 8.
    ask.min_count = std::max(form.min_rows, form.min_columns);
    ask.max_count = std::min(form.max_rows, form.max_columns);
    std::optional<TableSize> chosen = AskTableSize(*desktop, ask);
    if (!chosen) return nullptr;
    rows = chosen->rows;
    cols = chosen->cols;
  } else if (form.max_rows > 0 && form.count_title_key != 0) {
    // A CountTable with max_columns 0 also comes here, and only its rows are asked for.
    GroupCountDialog ask;
    ask.title = StripTilde(GetStr(form.count_title_key));
    ask.label = form.count_label_key != 0 ? GetStr(form.count_label_key) : std::string();
    ask.help_context = descriptor.help_context;
    ask.width = form.count_width;
    ask.height = form.count_height;
    ask.label_x = form.count_label_x;
    ask.label_end = form.count_label_end;
    ask.radio_x = form.count_radio_x;
    ask.radio_y = form.count_radio_y;
    ask.button_width = form.count_button_width;
    ask.min_count = form.min_rows;
    ask.max_count = form.max_rows;
    std::optional<int> chosen = AskGroupCount(*desktop, ask);
    if (!chosen) return nullptr;
    rows = *chosen;
  }
  std::unique_ptr<TAnalysisWindow> window;
  switch (form.layout) {
    case FormLayout::Table2x2: window = std::make_unique<T2x2Window>(descriptor); break;
    case FormLayout::CountTable: window = std::make_unique<TTableWindow>(descriptor, rows, cols); break;
    case FormLayout::Fields:
    case FormLayout::Rows:
    // A NotepadForm has already returned above, so its label here only completes the switch.
    case FormLayout::NotepadForm: window = std::make_unique<TFormWindow>(descriptor, rows); break;
  }
  return OpenAnalysisWindow(std::move(window), descriptor.help_context);
}
