/*
 * Builds a modal dialog, runs it on the desktop and turns the final state of its controls into
 * AttackRateChoices. The raw pointers kept from Insert are read after ExecView, which works
 * because the dialog is a local that lives until the function returns. Row positions in the
 * stratum list and the radio buttons carry meaning, so the code that fills them and the code that
 * reads them must agree.
 */
#include "shell/attack_rate_dialog.h"

#include <memory>

#include "linelist/outbreak_texts.h"
#include "platform/commands.h"
#include "platform/views/application.h"
#include "platform/views/button.h"
#include "platform/views/cluster.h"
#include "platform/views/desktop.h"
#include "platform/views/dialog.h"
#include "platform/views/input_line.h"
#include "platform/views/label.h"
#include "platform/views/list_viewer.h"
#include "platform/views/scroll_bar.h"
#include "platform/views/static_text.h"
#include "shell/column_check_list.h"
#include "ui/help_contexts.h"
#include "ui/language_strings.h"

namespace {

constexpr int kWidth = 78, kHeight = 22;
constexpr int kListTop = 3, kListRows = 8;
// Three lists side by side: the outcome, the exposures, the strata.
constexpr int kOutcomeX = 2, kExposuresX = 26, kStrataX = 54, kListWidth = 22;
constexpr int kValueLength = 40;
constexpr int kDesignX = 37;
constexpr int kCancelKey = 320;

// A list box with its scroll bar and label, `width` wide at column x.
template <class List, class... Args>
List* AddList(Dialog& dialog, int x, int width, const std::string& label, Args&&... args) {
  // The bar is made first because the list's constructor takes it, and the label last because it
  // points at the list. The bar occupies the last column: x 2 and width 22 put the list in columns
  // 2 to 22 and the bar in 23.
  auto* bar = dialog.Insert(std::make_unique<ScrollBar>(Rect(x + width - 1, kListTop, x + width, kListTop + kListRows)));
  auto* list = dialog.Insert(
      std::make_unique<List>(Rect(x, kListTop, x + width - 1, kListTop + kListRows), bar, std::forward<Args>(args)...));
  dialog.Insert(std::make_unique<Label>(Rect(x, kListTop - 1, x + width, kListTop), label, list));
  return list;
}

}  // namespace

std::optional<AttackRateChoices> AskAttackRateTable(const std::string& title, const std::vector<std::string>& columns,
                                                    int outcome_guess) {
  Application* app = Application::Current();
  Desktop* desktop = app ? app->GetDesktop() : nullptr;
  // An empty column list is refused here, which keeps columns.front() below valid.
  if (!desktop || columns.empty()) return std::nullopt;
  Dialog dialog(Rect(0, 0, kWidth, kHeight), title);
  dialog.options |= ofCentered;
  dialog.helpCtx = hcAttackRateTable;

  auto* outcome = AddList<ListBox>(dialog, kOutcomeX, kListWidth, GetStr(kOutcomeColumnLabel));
  outcome->NewList(columns);
  // Four columns wider to fit the "[X] " before each name.
  auto* exposures =
      AddList<ColumnCheckList>(dialog, kExposuresX, kListWidth + 4, GetStr(kExposuresLabel), columns);
  // Row 0 is "no stratum", so column i sits in row i + 1.
  std::vector<std::string> strata = {GetStr(kNoStratum)};
  strata.insert(strata.end(), columns.begin(), columns.end());
  auto* by = AddList<ListBox>(dialog, kStrataX, kListWidth, GetStr(kStratifyLabel));
  by->NewList(strata);

  dialog.Insert(std::make_unique<StaticText>(Rect(kExposuresX + 1, kListTop + kListRows, kWidth - 2, kListTop + kListRows + 1),
                                             GetStr(kAllExposuresHint)));
  int y = kListTop + kListRows + 2;
  auto* value = dialog.Insert(std::make_unique<InputLine>(Rect(kOutcomeX, y + 1, kOutcomeX + 30, y + 2), kValueLength));
  dialog.Insert(std::make_unique<Label>(Rect(kOutcomeX, y, kOutcomeX + 30, y + 1), GetStr(kIllValueLabel), value));
  dialog.Insert(std::make_unique<StaticText>(Rect(kOutcomeX + 1, y + 2, kDesignX - 1, y + 4), GetStr(kIllValueHint)));
  // The order fixes the values read back: 0 is cohort, 1 case-control.
  auto* design = dialog.Insert(std::make_unique<RadioButtons>(
      Rect(kDesignX, y + 1, kWidth - 2, y + 3), std::vector<std::string>{GetStr(kCohortDesign), GetStr(kCaseControlDesign)}));
  dialog.Insert(std::make_unique<Label>(Rect(kDesignX, y, kWidth - 2, y + 1), GetStr(kDesignLabel), design));

  y = kHeight - 4;
  dialog.Insert(std::make_unique<Button>(Rect(kWidth / 2 - 13, y, kWidth / 2 - 1, y + 2), "O~K~", cmOK, bfDefault));
  dialog.Insert(
      std::make_unique<Button>(Rect(kWidth / 2 + 1, y, kWidth / 2 + 13, y + 2), GetStr(kCancelKey), cmCancel));
  outcome->FocusItem(outcome_guess);
  outcome->Select();
  if (desktop->ExecView(&dialog) != cmOK) return std::nullopt;

  AttackRateChoices c;
  // A negative index would turn into a huge one in the cast and so fall back to the first column.
  const auto picked = static_cast<std::size_t>(outcome->Focused());
  c.outcome.column = picked < columns.size() ? columns[picked] : columns.front();
  c.outcome.value = value->Text();
  c.outcome.has_value = !c.outcome.value.empty();
  // The outcome cannot be its own exposure. If it was the only name checked, the list ends up
  // empty, which stands for every two-valued column.
  for (const std::string& name : exposures->CheckedNames())
    if (name != c.outcome.column) c.exposures.push_back({name, "", false});
  const int stratum = by->Focused();
  // Undoes the shift of row 0: row 3 is columns[2].
  if (stratum > 0) c.by = columns[static_cast<std::size_t>(stratum - 1)];
  c.design = design->value == 1 ? OutbreakDesign::CaseControl : OutbreakDesign::Cohort;
  return c;
}
