/*
 * Supplies the framework's own texts. GetFrameworkText asks the installed hook first and falls
 * back to the English table when there is no hook or it returns an empty string, so a translation
 * may leave texts out.
 */
#include "platform/views/framework_text.h"

namespace {

FrameworkTextHook& Hook() {
  // Built on first use, so the hook can be set even during static initialisation elsewhere.
  static FrameworkTextHook hook;
  return hook;
}

std::string English(FrameworkText which) {
  switch (which) {
    case FrameworkText::kWarning: return "Warning";
    case FrameworkText::kError: return "Error";
    case FrameworkText::kInformation: return "Information";
    case FrameworkText::kConfirmation: return "Confirm";
    case FrameworkText::kYes: return "~Y~es";
    case FrameworkText::kNo: return "~N~o";
    case FrameworkText::kOK: return "O~K~";
    case FrameworkText::kCancel: return "Cancel";
    case FrameworkText::kScreenTooSmall:
      return "Please enlarge the terminal to at least %w x %h characters. F10 or Alt-X quits.";
  }
  return {};
}

}  // namespace

void SetFrameworkTextHook(FrameworkTextHook hook) { Hook() = std::move(hook); }

std::string GetFrameworkText(FrameworkText which) {
  if (Hook()) {
    std::string s = Hook()(which);
    if (!s.empty()) return s;
  }
  return English(which);
}
