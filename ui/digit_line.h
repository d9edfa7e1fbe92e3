#pragma once
// A plain input line for digits: typed characters other than digits and
// "-" are refused with a beep (editing keys pass), and when the focus moves on (Enter,
// Tab, Shift-Tab; Enter counts as Tab) the text is right-justified to
// MaxLen and cut to its first 10 characters.

#include "platform/views/input_line.h"

class TDigitLine : public InputLine {
 public:
  TDigitLine(const Rect& bounds, int maxLen);
  void HandleEvent(Event& ev) override;
};
