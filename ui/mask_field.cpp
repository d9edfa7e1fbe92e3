#include "ui/mask_field.h"

#include <algorithm>

#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"
#include "platform/views/group.h"
#include "ui/conversions.h"

namespace {

// The editing key of a key event, or false when the mask rule does not
// handle it (Shift-arrows keep the input line's selection keys).
bool EditingKey(const KeyEvent& key, MaskKey& out) {
  switch (key.code) {
    case kbBack: out = MaskKey::Backspace; return true;
    case kbHome: out = MaskKey::Home; return true;
    case kbEnd: out = MaskKey::End; return true;
    case kbLeft: out = MaskKey::Left; return true;
    case kbRight: out = MaskKey::Right; return true;
    case kbIns: out = MaskKey::Insert; return true;
    case kbDel: out = MaskKey::Delete; return true;
    case kbCtrlY: out = MaskKey::ClearAll; return true;
    // Typed characters arrive without a key code; control characters below 0x20 are left to the
    // input line.
    case kbNoKey:
      if (key.ch < 0x20) return false;
      out = MaskKey::Char;
      return true;
    default: return false;
  }
}

}  // namespace

std::string& FieldErrorText() {
  static std::string text;
  return text;
}

// The base is built before mask_, so it gets length 0 and the real maximum is set in the body.
TMaskField::TMaskField(const Rect& bounds, std::string_view mask, MaskKind kind)
    : InputLine(bounds, 0), mask_(mask, kind) {
  maxLen = mask_.MaxLen();
  options |= ofValidate;
  eventMask |= evBroadcast;
}

MaskEdit TMaskField::Edit() const {
  MaskEdit e;
  e.Data = data;
  e.CurPos = curPos;
  e.SelStart = selStart;
  e.SelEnd = selEnd;
  e.Overwrite = GetState(sfCursorIns);
  return e;
}

void TMaskField::SetEdit(const MaskEdit& e) {
  data = e.Data;
  curPos = e.CurPos;
  selStart = e.SelStart;
  selEnd = e.SelEnd;
  // The overwrite mode has no member of its own: the sfCursorIns state holds it, and it is touched
  // on a change alone.
  if (e.Overwrite != GetState(sfCursorIns)) SetState(sfCursorIns, e.Overwrite);
  MakeCursorVisible();
  DrawView();
}

bool TMaskField::IsEmpty() const {
  for (char32_t c : data)
    if (c != U' ') return false;
  return true;
}

void TMaskField::SetName(std::string_view label) {
  name_ = StripTilde(label);
  while (!name_.empty() && (name_.back() == ' ' || name_.back() == ':')) name_.pop_back();
  std::size_t lead = name_.find_first_not_of(' ');
  name_.erase(0, lead == std::string::npos ? name_.size() : lead);
}

bool TMaskField::Valid(std::uint16_t command) {
  // Cancelling must work with a bad value in the field, so the range check is skipped for it.
  if (command == cmCancel || command == cmValid || !IsInvalid()) return InputLine::Valid(command);
  Select();
  FieldErrorText() = Utf8Prefix((name_.empty() ? std::string() : "\x03" + name_ + "\n") + RangeText(), 80);
  SelectAll(true);
  DrawView();
  if (Owner()) Message(Owner(), evBroadcast, cmFieldError, &FieldErrorText());
  return false;
}

void TMaskField::HandleEvent(Event& ev) {
  if (ev.what == evKeyDown && GetState(sfSelected)) {
    // Enter and Down go on to the next control, Up back to the previous
    // one; the window moves the focus (asking Valid on the way).
    if (ev.key.code == kbEnter || ev.key.code == kbDown) {
      ev.key.code = kbTab;
      return;
    }
    if (ev.key.code == kbUp) {
      ev.key.code = kbShiftTab;
      return;
    }
    MaskKey key;
    if (EditingKey(ev.key, key)) {
      MaskEdit e = Edit();
      // A key the field cannot take is refused aloud: a character dropped
      // without a sound would leave another number than the one typed.
      if (mask_.Apply(e, key, ev.key.ch))
        SetEdit(e);
      else
        Beep();
      ClearEvent(ev);
      return;
    }
  }
  InputLine::HandleEvent(ev);
}

std::u32string TMaskField::DisplayText() const {
  std::u32string text = mask_.DisplayText(data);
  if (mask_.Kind() == MaskKind::Real && DecimalMark() != '.')
    std::replace(text.begin(), text.end(), U'.', static_cast<char32_t>(DecimalMark()));
  return text;
}
