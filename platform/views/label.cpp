/*
 * Draws a control's caption and hands the focus to that control. A mouse press or a matching hot
 * key reaches HandleEvent, which goes through FocusLink; Draw picks its colours from the linked
 * view's focus state.
 */
#include "platform/views/label.h"

#include "platform/terminal/key_codes.h"
#include "platform/views/group.h"

namespace {
constexpr std::uint8_t kPalette[] = {7, 8, 9, 9};
}

Label::Label(const Rect& bounds, std::string labelText, View* linked)
    : View(bounds), text(std::move(labelText)), link(linked) {
  options |= ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
}

void Label::Draw(DrawContext& dc) {
  bool lit = link && link->GetState(sfFocused);
  std::uint8_t attr = GetColor(lit ? 2 : 1);
  std::uint8_t hot = GetColor(lit ? 4 : 3);
  dc.Fill(0, 0, size_.x, size_.y, U' ', attr);
  dc.HotText(1, 0, text, attr, hot, size_.x - 1);
}

void Label::FocusLink(Event& ev) {
  // A linked view that cannot be selected now keeps the focus where it is, yet the event is still
  // consumed.
  if (link && link->Selectable()) link->Focus();
  ClearEvent(ev);
}

void Label::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  if (ev.what == evMouseDown) {
    FocusLink(ev);
  } else if (ev.what == evKeyDown) {
    Group* o = Owner();
    // The bare letter counts only in the post-process phase, so a focused view that takes letters
    // gets it first.
    bool plain = o && o->CurrentPhase() == Group::Phase::kPostProcess;
    if (IsHotKey(ev.key.code, ev.key.ch, HotKeyChar(text), plain)) FocusLink(ev);
  } else if (ev.what == evBroadcast && ev.message.command == cmCommandSetChanged) {
    DrawView();
  }
}

Palette Label::GetPalette() const { return kPalette; }
