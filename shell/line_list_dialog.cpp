/*
 * Builds the modal dialog that asks for one entry per role and returns the positions chosen, in
 * the order of the roles. The layout is worked out from the number of roles, and the dialog owns
 * the views, so the raw pointers kept here serve only while it lives.
 */
#include "shell/line_list_dialog.h"

#include <algorithm>
#include <memory>

#include "platform/commands.h"
#include "platform/views/application.h"
#include "platform/views/button.h"
#include "platform/views/desktop.h"
#include "platform/views/dialog.h"
#include "platform/views/label.h"
#include "platform/views/list_viewer.h"
#include "platform/views/scroll_bar.h"
#include "ui/help_contexts.h"
#include "ui/language_strings.h"

namespace {

constexpr int kListTop = 3, kListRows = 10, kWidest = 78;
constexpr int kCancelKey = 320;

}  // namespace

std::optional<std::vector<int>> AskLineListColumns(const std::string& title, const std::vector<RoleList>& roles) {
  Application* app = Application::Current();
  Desktop* desktop = app ? app->GetDesktop() : nullptr;
  if (!desktop || roles.empty()) return std::nullopt;
  const int n = static_cast<int>(roles.size());
  // The lists share the width left after 4 columns of margin. Four roles get min(26, 74 / 4) = 18
  // each and a dialog 76 wide; a single role gets 26, and the dialog is held at 34 so that both
  // buttons fit.
  const int column = std::min(26, (kWidest - 4) / n);
  const int width = std::max(34, column * n + 4);
  Dialog dialog(Rect(0, 0, width, kListTop + kListRows + 5), title);
  dialog.options |= ofCentered;
  dialog.helpCtx = hcLineList;
  std::vector<ListBox*> lists;
  for (int i = 0; i < n; ++i) {
    const int x = 2 + i * column;
    auto* bar = dialog.Insert(
        std::make_unique<ScrollBar>(Rect(x + column - 2, kListTop, x + column - 1, kListTop + kListRows)));
    // The scroll bar is created before the list because the list is given a pointer to it; the
    // label below needs the list in the same way.
    auto* list = dialog.Insert(std::make_unique<ListBox>(Rect(x, kListTop, x + column - 2, kListTop + kListRows), bar));
    list->NewList(roles[static_cast<std::size_t>(i)].items);
    list->FocusItem(roles[static_cast<std::size_t>(i)].focused);
    dialog.Insert(std::make_unique<Label>(Rect(x, kListTop - 1, x + column - 1, kListTop),
                                          roles[static_cast<std::size_t>(i)].label, list));
    lists.push_back(list);
  }
  const int buttons = kListTop + kListRows + 1;
  dialog.Insert(
      std::make_unique<Button>(Rect(width / 2 - 13, buttons, width / 2 - 1, buttons + 2), "O~K~", cmOK, bfDefault));
  dialog.Insert(std::make_unique<Button>(Rect(width / 2 + 1, buttons, width / 2 + 13, buttons + 2), GetStr(kCancelKey),
                                         cmCancel));
  lists.front()->Select();
  if (desktop->ExecView(&dialog) != cmOK) return std::nullopt;
  std::vector<int> chosen;
  // The positions must be read before the dialog goes out of scope with its lists.
  for (ListBox* list : lists) chosen.push_back(list->Focused());
  return chosen;
}
