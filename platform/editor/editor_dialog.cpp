/*
 * Keeps two function-local statics, built on first use: the installed dialog function that
 * EditorDialog calls, and the search that callers read and change by reference.
 */
#include "platform/editor/editor_dialog.h"

namespace {

EditorDialogFunction& Installed() {
  static EditorDialogFunction dialog;
  return dialog;
}

}  // namespace

void SetEditorDialog(EditorDialogFunction dialog) { Installed() = std::move(dialog); }

std::uint16_t EditorDialog(EditorDialogKind kind, EditorDialogInfo& info) {
  return Installed() ? Installed()(kind, info) : static_cast<std::uint16_t>(cmCancel);
}

EditorSearch& LastEditorSearch() {
  static EditorSearch search;
  return search;
}
