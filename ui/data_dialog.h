#pragma once
// The dialog every analysis window stands on: it shows the message of an
// entry field that refused its value (the cmFieldError broadcast) in an
// error box with an OK button.

#include <string>

#include "platform/views/dialog.h"

class TDataDialog : public Dialog {
 public:
  // The title is cut to 80 characters.
  TDataDialog(const Rect& bounds, const std::string& title);
  void HandleEvent(Event& ev) override;
};
