/*
 * Turns clicks, keys and the cmDefault broadcast into one call of Press, which sends the command
 * to the queue or to the owner as a broadcast. The default role moves by broadcasts: a button
 * without bfDefault announces through MakeDefault when it gains or loses focus, and the bfDefault
 * button gives up or takes back amDefault_ in answer. Drawing depends on amDefault_, pressedLook_
 * and the state flags, so code that changes them redraws.
 */
#include "platform/views/button.h"

#include "platform/terminal/key_codes.h"
#include "platform/views/group.h"

namespace {
constexpr std::uint8_t kPalette[] = {10, 11, 12, 13, 14, 15};
}

Button::Button(const Rect& bounds, std::string buttonTitle, std::uint16_t buttonCommand, std::uint8_t buttonFlags)
    : View(bounds),
      title(std::move(buttonTitle)),
      command(buttonCommand),
      flags(buttonFlags),
      amDefault_((buttonFlags & bfDefault) != 0) {
  // The pre- and post-process options let hot keys reach the button while another view has the
  // focus; HandleEvent tells these passes apart by the owner's phase.
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
  if (!CommandEnabled(command)) state_ |= sfDisabled;
}

void Button::Press() {
  // Asks the command set itself, because sfDisabled is only brought up to date when
  // cmCommandSetChanged arrives.
  if (!CommandEnabled(command)) return;
  Message(Owner(), evBroadcast, cmRecordHistory);
  if (flags & bfBroadcast) Message(Owner(), evBroadcast, command, this);
  else PutEvent(Event::Command(command, this));
}

void Button::MakeDefault(bool enable) {
  // A bfDefault button stops here, so its role changes only through the broadcasts handled in
  // HandleEvent.
  if ((flags & bfDefault) || amDefault_ == enable) return;
  Message(Owner(), evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  amDefault_ = enable;
  DrawView();
}

void Button::Draw(DrawContext& dc) { DrawState(dc, pressedLook_); }

void Button::DrawState(DrawContext& dc, bool down) {
  bool disabled = GetState(sfDisabled);
  std::uint8_t face = GetColor(disabled ? 4 : GetState(sfFocused) ? 3 : amDefault_ ? 2 : 1);
  std::uint8_t hot = disabled ? face : GetColor(5);
  std::uint8_t shadow = GetColor(6);
  int W = size_.x, H = size_.y;
  int faceWidth = W - 1;
  int x0 = down ? 1 : 0;
  // Background of the owner shows through where the face is not.
  dc.Fill(0, 0, W, H, U' ', shadow);
  // One row is kept for the shadow, but the face has at least one. With W = 12, H = 2 and the
  // title "~O~K", faceWidth is 11, faceRows is 1 and the title starts at column (11 - 2) / 2 = 4.
  int faceRows = std::max(1, H - 1);
  dc.Fill(x0, 0, faceWidth, faceRows, U' ', face);
  int textWidth = HotTextWidth(title);
  int tx = (flags & bfLeftJust) ? 1 : (faceWidth - textWidth) / 2;
  dc.HotText(x0 + std::max(0, tx), (faceRows - 1) / 2, title, face, hot, faceWidth);
  if (!down && H > 1) {
    dc.Fill(W - 1, 0, 1, 1, U'▄', shadow);
    dc.Fill(W - 1, 1, 1, faceRows - 1, U'█', shadow);
    dc.Fill(1, H - 1, W - 1, 1, U'▀', shadow);
  }
  // The four spare columns keep the arrows at both ends off the title.
  if (amDefault_ && !GetState(sfFocused) && !disabled && faceWidth >= textWidth + 4) {
    dc.Put(x0, (faceRows - 1) / 2, U'►', face);
    dc.Put(x0 + faceWidth - 1, (faceRows - 1) / 2, U'◄', face);
  }
}

void Button::HandleEvent(Event& ev) {
  if (ev.what == evMouseDown && GetState(sfDisabled)) {
    ClearEvent(ev);
    return;
  }
  // A click presses the button without taking the focus from the field
  // being edited, unless bfGrabFocus asks for it.
  if (ev.what != evMouseDown || (flags & bfGrabFocus)) View::HandleEvent(ev);
  switch (ev.what) {
    case evMouseDown: {
      bool inside = true;
      // The body runs before the first MouseEvent call, so the button looks pressed at once and
      // then follows the mouse in and out.
      do {
        inside = MouseInView(ev.mouse.where);
        if (inside != pressedLook_) {
          pressedLook_ = inside;
          DrawView();
        }
      } while (MouseEvent(ev, evMouseMove));
      inside = ev.what == evMouseUp && MouseInView(ev.mouse.where);
      pressedLook_ = false;
      DrawView();
      if (inside) Press();
      ClearEvent(ev);
      break;
    }
    case evKeyDown: {
      Group* o = Owner();
      Group::Phase phase = o ? o->CurrentPhase() : Group::Phase::kFocused;
      // Enter and Space count only in the focused phase, otherwise a button would take them from
      // another view.
      bool own = phase == Group::Phase::kFocused && GetState(sfFocused) &&
                 (ev.key.code == kbEnter || (ev.key.code == kbNoKey && ev.key.ch == U' '));
      bool hot = IsHotKey(ev.key.code, ev.key.ch, HotKeyChar(title), phase == Group::Phase::kPostProcess);
      if ((own || hot) && !GetState(sfDisabled)) {
        Press();
        ClearEvent(ev);
      }
      break;
    }
    case evBroadcast:
      switch (ev.message.command) {
        case cmDefault:
          if (amDefault_ && !GetState(sfDisabled)) {
            Press();
            ClearEvent(ev);
          }
          break;
        case cmGrabDefault:
        case cmReleaseDefault:
          // The sender of these broadcasts has no bfDefault, so it does not react to its own
          // message.
          if (flags & bfDefault) {
            amDefault_ = ev.message.command == cmReleaseDefault;
            DrawView();
          }
          break;
        case cmCommandSetChanged: {
          bool disabled = !CommandEnabled(command);
          if (disabled != GetState(sfDisabled)) SetState(sfDisabled, disabled);
          break;
        }
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void Button::SetState(std::uint16_t flag, bool enable) {
  View::SetState(flag, enable);
  if (flag & sfFocused) MakeDefault(enable);
}

Palette Button::GetPalette() const { return kPalette; }
