/*
 * Filters keys before InputLine sees them, and tidies the text when a key is about to move the
 * focus.
 */
#include "ui/digit_line.h"

#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"
#include "ui/conversions.h"

TDigitLine::TDigitLine(const Rect& bounds, int maxLength) : InputLine(bounds, maxLength) {}

void TDigitLine::HandleEvent(Event& ev) {
  if (ev.what == evKeyDown && GetState(sfSelected)) {
    // Rewritten in the event itself, so whoever handles it next sees Tab too.
    if (ev.key.code == kbEnter) ev.key.code = kbTab;
    if (ev.key.code == kbTab || ev.key.code == kbShiftTab) {
      SetText(Utf8Prefix(PadLeft(Text(), MaxLen()), 10));
      DrawView();
      return;  // the window moves the focus
    }
    // Editing keys carry a key code, so they skip this test and reach InputLine.
    bool typed = ev.key.code == kbNoKey && ev.key.ch >= 0x20;
    if (typed && !(ev.key.ch >= U'0' && ev.key.ch <= U'9') && ev.key.ch != U'-') {
      Beep();  // refused aloud, as by the masked fields
      ClearEvent(ev);
      return;
    }
  }
  InputLine::HandleEvent(ev);
}
