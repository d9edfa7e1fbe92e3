#pragma once
// One descriptor per analysis. It says everything the rest of the program
// needs to know about an analysis: its name, menu command and menu label,
// its help context and title, its form (fields, rows, choices, check
// boxes), the questions its computation may ask, the computation itself,
// its chart and the names of its chart slots. The menu, the command table,
// the generic analysis window, the command-line runner and `kestravo list`,
// the fuzz target and the golden-report tests all read the one list of
// descriptors (analyses/analysis_list.h).
//
// docs/adding-an-analysis.md goes through adding one, file by file: the
// computation, the chart, this descriptor, the line in the list, the
// command in the menu tree, the free numbers, the texts, help and tests.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/analysis_commands.h"
#include "ui/analysis_help_contexts.h"
#include "ui/graph_text.h"

class Canvas;
class Interaction;
class ReportSink;
struct ChartInput;

// How a computation ended.
enum class ComputeOutcome {
  Reported,   // the report was written
  DataError,  // the data were refused; the message went through Interaction
  Cancelled,  // the user stopped a long computation
};

// One entry field: a single value of the form, or one column of a row.
struct FieldSpec {
  // Each member has an initialiser, so that a field written with designated
  // initialisers names only what differs from these.
  std::string name = {};         // command-line name, short: "a", "pt1", "mean"
  std::string description = {};  // for `kestravo list` and range messages: "exposed ill"
  int label_key = 0;             // GetStr key of the window's label; 0: `label` as it stands
  std::string label = {};        // literal label, after the key's text when both are set (may be empty)
  std::string mask = {};         // picture mask of the field: "######", "###.##"
  long double min = 0;           // range, both ends included
  long double max = 0;
  bool integer = true;           // integer (TIntField) or real (TRealField)
  // Place in the window: the field's left column and row inside the window
  // (for a row field, its row in the first row of the form). The label, if
  // any, goes at label_x on the same row.
  int x = 0, y = 0;
  int label_x = 0;
  long double initial = 0;  // the value a cleared form shows
  // A row field's initial value grows by this much from one row to the
  // next (row r, from 0, shows initial + r x initial_step).
  long double initial_step = 0;
  // Non-empty: on the command line the field is optional, typed after the
  // values as `--option VALUE` ("--seed 12345"), and `initial` when left
  // out. The window shows it as any other field.
  std::string option = {};
  // With `option`: its value may also follow the values, as the field's
  // place in an older command line ("screening 10 2 3 40 2" for
  // "--prevalence 2"). Only in a form without rows.
  bool also_positional = false;
  // Non-empty: a cleared window shows this text instead of `initial` (a
  // hint of what to type, "     N"), which reads as 0.
  std::string cleared_text = {};
};

// A group of radio buttons; on the command line `--option VALUE`.
struct ChoiceSpec {
  std::string option;               // "power" (typed as --power)
  std::string description;          // for `kestravo list`
  int label_key = 0;                // GetStr key of the label over the buttons
  std::vector<std::string> values;  // command-line values, one per button: "80", "90"
  std::vector<int> item_keys;       // GetStr keys of the button texts; empty: the values
  int default_index = 0;
  int x = 0, y = 0;                 // the buttons' top-left corner in the window
  int rows = 0;                     // rows of buttons, the rest in further columns; 0: one column
  // The choice is the confidence level (one button per row of
  // numeric/conf_level.h): a cleared form and the runner start it at the
  // level in force (AlphaIndex) instead of default_index, so the runner's
  // --conf sets it.
  bool confidence_level = false;
};

// A check box; on the command line `--option` alone.
struct CheckSpec {
  std::string option;       // "repeat"
  std::string description;
  int label_key = 0;        // GetStr key of the box's text; 0: the description
  bool default_on = false;
  int x = 0, y = 0;
};

// A yes/no question the computation may ask while it runs (Interaction::Ask).
// The window shows it in a box; the runner answers with `--option yes|no`, or
// the default.
struct QuestionSpec {
  std::string option;       // "exact"
  std::string description;
  bool default_yes = true;
};

// A fixed text of the window (a column or row head), placed at (x, y) and
// fetched in the language in force when the window opens.
struct TextSpec {
  int x = 0, y = 0;
  std::function<std::string()> text;
  // Shown only in a window of at least this many rows (the head of a row
  // or column that fewer rows do not have).
  int min_rows = 0;
};

// How the window lays out the form.
enum class FormLayout {
  Fields,     // labelled fields at their places (x, y)
  Table2x2,   // the boxed two-by-two table (fields a, b, c, d; any after them at their places)
  CountTable, // an r x c table of counts (rows of row_fields, all alike)
  Rows,       // 1 to max_rows rows of row_fields under column heads
  NotepadForm,  // labelled fields in a dialog without output pane, each
                // computation written into the notepad (ui/notepad_form.h)
};

struct FormSpec {
  FormLayout layout = FormLayout::Fields;
  std::vector<FieldSpec> fields;      // the single values, in order
  std::vector<FieldSpec> row_fields;  // the columns of one row
  int min_rows = 0, max_rows = 0;     // rows allowed; 0 and 0: no rows
  // A CountTable with as many columns as rows: its rows hold the first
  // `rows` of the row fields (a square table, two observers' categories).
  bool square = false;
  // With rows: the dialog that asks their number before the window opens
  // (the number-of-strata or number-of-groups dialog); 0: none, the window
  // opens with max_rows rows.
  int count_title_key = 0, count_label_key = 0;
  std::vector<int> column_head_keys;  // GetStr keys over the row columns
  // Rows past the first rows_per_group continue in the next group of
  // columns, group_step columns to the right (0: one column of rows).
  int rows_per_group = 0, group_step = 0;
  // The row-count dialog's size, the columns of its label (from, to), the
  // top-left corner of its radio buttons (to count_radio_y + 9) and the
  // width of its OK and cancel buttons.
  int count_width = 50, count_height = 15, count_label_x = 8, count_label_end = 49;
  int count_radio_x = 15, count_radio_y = 4, count_button_width = 10;
  // CountTable whose columns are chosen as well (max_columns > 0):
  // row_fields holds max_columns cells, and a table has min_columns to
  // max_columns of them, as many in every row. The size dialog then asks
  // the rows and the columns together, titled count_title_key, with the
  // heading count_label_key over its two groups of buttons.
  int min_columns = 0, max_columns = 0;
  // Rows: the label of row r (from 0) left of its first field, with its hot
  // key; empty: "# ~N~".
  std::function<std::string(int)> row_label;
  // Rows: the name of row r in a range message; empty: its label.
  std::function<std::string(int)> row_name;
  std::vector<ChoiceSpec> choices;
  std::vector<CheckSpec> checks;
  std::vector<TextSpec> texts;        // fixed texts (heads) of the window
  int width = 75, height = 20;        // window size for max_rows rows
  int min_height = 0;                 // the least height, however few the rows
  // Top row of the output pane for max_rows rows; 0: two rows under the
  // lowest field.
  int output_y = 0;
  bool chart_button = true;           // the window has the chart button
};

// The values a computation receives, read and range-checked from the form.
struct AnalysisValues {
  std::vector<long double> fields;             // one per FormSpec::fields
  std::vector<std::vector<long double>> rows;  // each one per FormSpec::row_fields
  std::vector<int> choices;                    // chosen index per FormSpec::choices
  std::vector<bool> checks;                    // per FormSpec::checks
};

// A named chart slot: the GraphText slot `slot` is listed as `name` in --json.
struct ChartSlot {
  std::string name;
  int slot = 0;
};

struct AnalysisDescriptor {
  std::string name;          // runner name: "cohort"
  std::string summary;       // one line for `kestravo list`
  std::uint16_t command = 0; // menu command (ui/analysis_commands.h)
  // GetStr key of the menu item's label; the menu tree (shell/menu_definition.cpp)
  // places the item by its command and takes the label from here.
  int menu_text_key = 0;
  std::uint16_t help_context = 0;
  // The menu item's help context when it is not the window's (0: help_context).
  std::uint16_t menu_help_context = 0;
  std::uint16_t MenuHelpContext() const { return menu_help_context != 0 ? menu_help_context : help_context; }
  // The window's title in the language in force (an exported chart shows it
  // on its bottom bar).
  std::function<std::string()> title;
  FormSpec form;
  std::vector<QuestionSpec> questions;
  std::function<ComputeOutcome(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph)>
      compute;
  // The window shows the "Computing..." box while `compute` runs
  // (ui/computing_box.h).
  bool computing_box = false;
  // Draws the chart of the last computation; empty when the analysis has none.
  std::function<void(const GraphText& graph, Canvas& canvas)> chart;
  // Draws the same chart in the report style, for the files a user exports:
  // the whole canvas, from its own white background (graphics/report_chart/).
  // It reads the values, the recorded numbers and the slots (ui/chart_input.h).
  // Empty: the files show the chart as the screen does.
  std::function<void(const ChartInput& input, Canvas& canvas)> report_chart;
  std::vector<ChartSlot> chart_slots;
  // Every number the computation may record (ReportSink::Number), in the
  // order the runner's CSV columns and JSON schema give them. In a name, "#"
  // stands for a row's number (1 to max_rows) and "@" for its letter (A,
  // B, ...): "stratum_#_odds_ratio", "residual_#_#".
  std::vector<std::string> numbers;
};
