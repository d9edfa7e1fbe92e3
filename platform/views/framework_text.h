#pragma once
// The few texts the framework shows itself (message-box titles and button
// labels, the too-small-terminal notice). The application sets a hook that
// supplies them in the user's language; without one they are English.

#include <functional>
#include <string>

enum class FrameworkText {
  kWarning,        // message-box titles
  kError,
  kInformation,
  kConfirmation,
  kYes,            // message-box buttons, with "~" marking the hot key
  kNo,
  kOK,
  kCancel,
  kScreenTooSmall, // "%w" and "%h" stand for the least columns and rows
};

using FrameworkTextHook = std::function<std::string(FrameworkText)>;

void SetFrameworkTextHook(FrameworkTextHook hook);
std::string GetFrameworkText(FrameworkText which);
