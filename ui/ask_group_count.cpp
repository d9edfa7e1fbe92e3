/*
 * Builds modal dialogs of radio buttons and turns the position chosen into a count. Both functions
 * clamp the range asked for to the texts in kCountTexts, offer just those counts, preset the
 * first, run the dialog on the desktop and read the position back. Positions start at 0 for the
 * lowest count offered, so `low` is added to get the answer.
 */
#include "ui/ask_group_count.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/views/button.h"
#include "platform/views/cluster.h"
#include "platform/views/dialog.h"
#include "platform/views/label.h"
#include "platform/views/static_text.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The radio texts of the counts 1 to 10, with their hot keys.
constexpr const char* kCountTexts[] = {"~1~", "~2~", "~3~", "~4", "~5", "~6~", "~7~", "~8", "~9", "~1~0"};
constexpr int kMostCounts = 10;

}  // namespace

std::optional<int> AskGroupCount(Group& desktop, const GroupCountDialog& ask) {
  // `low` is settled first because it bounds `high`: std::clamp needs its lower bound no greater
  // than its upper. A range of 2 to 1 becomes 2 to 2, one button.
  const int low = std::clamp(ask.min_count, 1, kMostCounts);
  const int high = std::clamp(ask.max_count, low, kMostCounts);
  // The end pointer is exclusive: 2 to 10 copies entries 1 to 9, "~2~" to "~1~0".
  std::vector<std::string> items(kCountTexts + low - 1, kCountTexts + high);

  auto dialog = std::make_unique<Dialog>(Rect(0, 0, ask.width, ask.height), ask.title);
  dialog->options |= ofCentered;
  dialog->helpCtx = ask.help_context;
  const int rows = high - low + 1;
  auto* counts =
      dialog->Insert(std::make_unique<RadioButtons>(Rect(ask.radio_x, ask.radio_y, ask.radio_x + 10, ask.radio_y + rows), items));
  // The label needs the `counts` pointer, so the buttons are inserted before it.
  if (!ask.label.empty())
    dialog->Insert(std::make_unique<Label>(Rect(ask.label_x, 2, ask.label_end, 3), ask.label, counts));
  const int buttons_end = 27 + ask.button_width;
  dialog->Insert(std::make_unique<Button>(Rect(27, 4, buttons_end, 6), "~O~K", cmOK, bfDefault));
  dialog->Insert(std::make_unique<Button>(Rect(27, 6, buttons_end, 8), GetStr(kCancelKey), cmCancel));
  dialog->SelectFirst();
  std::uint16_t index = 0;
  counts->SetData(&index);
  // Only cmCancel gives no answer; the dialog must outlive the GetData below.
  if (desktop.ExecView(dialog.get()) == cmCancel) return std::nullopt;
  counts->GetData(&index);
  // An index past the last button is held to `high`; with `low` 2, index 3 gives 5.
  return low + std::min<int>(index, rows - 1);
}

std::optional<TableSize> AskTableSize(Group& desktop, const TableSizeDialog& ask) {
  const int low = std::clamp(ask.min_count, 1, kMostCounts);
  const int high = std::clamp(ask.max_count, low, kMostCounts);
  const std::vector<std::string> items(kCountTexts + low - 1, kCountTexts + high);
  const int counts = high - low + 1;

  auto dialog = std::make_unique<Dialog>(Rect(0, 0, 40, 10), ask.title);
  dialog->options |= ofCentered;
  dialog->helpCtx = ask.help_context;
  auto* rows = dialog->Insert(std::make_unique<RadioButtons>(Rect(5, 3, 15, 3 + counts), items));
  auto* cols = dialog->Insert(std::make_unique<RadioButtons>(Rect(15, 3, 25, 3 + counts), items));
  dialog->Insert(std::make_unique<StaticText>(Rect(6, 2, 35, 3), ask.heading));
  dialog->Insert(std::make_unique<Button>(Rect(27, 4, 39, 6), "~O~K", cmOK, bfDefault));
  dialog->Insert(std::make_unique<Button>(Rect(27, 6, 39, 8), GetStr(kCancelKey), cmCancel));
  dialog->SelectFirst();
  std::uint16_t row_index = 0, col_index = 0;
  rows->SetData(&row_index);
  cols->SetData(&col_index);
  if (desktop.ExecView(dialog.get()) == cmCancel) return std::nullopt;
  rows->GetData(&row_index);
  cols->GetData(&col_index);
  // Both clusters share `items`, so one `low` and one limit serve rows and columns.
  return TableSize{low + std::min<int>(row_index, counts - 1), low + std::min<int>(col_index, counts - 1)};
}
