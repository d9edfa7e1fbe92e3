/*
 * Holds the content offset and links it to up to two scroll bars. ScrollTo, SetLimit and
 * ChangeBounds clamp the offset and pass it to the bars, while HandleEvent takes a bar's new value
 * from its broadcast. Either way a changed offset ends in ScrollDraw, the hook for redrawing.
 */
#include "platform/views/scroller.h"

#include "platform/views/scroll_bar.h"

namespace {
constexpr std::uint8_t kPalette[] = {6, 7};
}

Scroller::Scroller(const Rect& bounds, ScrollBar* hScrollBar, ScrollBar* vScrollBar)
    : View(bounds), hScrollBar_(hScrollBar), vScrollBar_(vScrollBar) {
  options |= ofSelectable;
  eventMask |= evBroadcast | evMouseWheel;
}

void Scroller::UpdateBars() {
  // A bar's maximum is the last offset that still fills the view, and a page keeps one line in
  // sight: 100 lines in 20 rows give maximum 80 and page 19.
  if (hScrollBar_)
    hScrollBar_->SetParams(delta_.x, 0, std::max(0, limit_.x - size_.x), std::max(1, size_.x - 1), 1);
  if (vScrollBar_)
    vScrollBar_->SetParams(delta_.y, 0, std::max(0, limit_.y - size_.y), std::max(1, size_.y - 1), 1);
}

void Scroller::ScrollTo(int x, int y) {
  Point d{std::clamp(x, 0, std::max(0, limit_.x - size_.x)), std::clamp(y, 0, std::max(0, limit_.y - size_.y))};
  bool changed = !(d == delta_);
  delta_ = d;
  UpdateBars();
  if (changed) ScrollDraw();
}

void Scroller::SetLimit(int x, int y) {
  limit_ = {std::max(0, x), std::max(0, y)};
  ScrollTo(delta_.x, delta_.y);
  UpdateBars();
}

void Scroller::ChangeBounds(const Rect& bounds) {
  View::ChangeBounds(bounds);
  // A taller view lowers the largest offset: 100 lines at offset 80 in 20 rows move back to 70 in
  // 30 rows.
  ScrollTo(delta_.x, delta_.y);
  UpdateBars();
}

void Scroller::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  // The last test matters when a bar is absent, since a null infoPtr would otherwise match it.
  if (ev.what == evBroadcast && ev.message.command == cmScrollBarChanged &&
      (ev.message.infoPtr == hScrollBar_ || ev.message.infoPtr == vScrollBar_) && ev.message.infoPtr) {
    Point d{hScrollBar_ ? hScrollBar_->Value() : delta_.x, vScrollBar_ ? vScrollBar_->Value() : delta_.y};
    if (!(d == delta_)) {
      delta_ = d;
      ScrollDraw();
    }
  } else if (ev.what == evMouseWheel) {
    ScrollTo(delta_.x, delta_.y - ev.mouse.wheel * 3);
    ClearEvent(ev);
  } else if (ev.what == evKeyDown && GetState(sfFocused)) {
    bool used = (vScrollBar_ && vScrollBar_->HandleScrollKey(ev.key.code)) ||
                (hScrollBar_ && hScrollBar_->HandleScrollKey(ev.key.code));
    if (used) ClearEvent(ev);
  }
}

Palette Scroller::GetPalette() const { return kPalette; }
