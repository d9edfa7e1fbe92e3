#pragma once
// Radio buttons on which Enter moves to the next control, as in the entry
// fields, instead of pressing the dialog's default button.

#include "platform/terminal/key_codes.h"
#include "platform/views/cluster.h"

class TEnterRadioButtons : public RadioButtons {
 public:
  using RadioButtons::RadioButtons;
  void HandleEvent(Event& ev) override {
    if (ev.what == evKeyDown && ev.key.code == kbEnter && GetState(sfFocused)) ev.key.code = kbTab;
    RadioButtons::HandleEvent(ev);
  }
};
