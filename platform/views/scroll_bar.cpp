/*
 * Keeps a value within a range and shows it as a thumb between two arrows. New values, whether
 * from the caller, a key or the mouse, go through SetParams, which clamps and stores them, asks
 * for a repaint and tells the owner if the value changed. The view the bar serves hands its keys
 * to HandleScrollKey and reads Value() when the broadcast arrives.
 */
#include "platform/views/scroll_bar.h"

#include "platform/terminal/key_codes.h"
#include "platform/views/group.h"

namespace {
constexpr std::uint8_t kPalette[] = {4, 5, 5};
}

ScrollBar::ScrollBar(const Rect& bounds) : View(bounds) {
  eventMask = evMouseDown | evMouseAuto | evMouseWheel;
  // A vertical bar follows the owner's right edge and stretches in height; a horizontal one
  // follows the bottom edge and stretches in width.
  growMode = Vertical() ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
}

void ScrollBar::SetParams(int value, int min, int max, int pgStep, int arStep) {
  // std::clamp needs min <= max, so an inverted range collapses to min alone.
  max = std::max(max, min);
  value = std::clamp(value, min, max);
  bool changed = value != value_;
  value_ = value;
  min_ = min;
  max_ = max;
  pgStep_ = std::max(1, pgStep);
  arStep_ = std::max(1, arStep);
  DrawView();
  // Comes last, once all fields are stored, because a receiver may read the bar at once.
  if (changed) Changed();
}

void ScrollBar::SetValue(int value) { SetParams(value, min_, max_, pgStep_, arStep_); }
void ScrollBar::SetRange(int min, int max) { SetParams(value_, min, max, pgStep_, arStep_); }

void ScrollBar::Changed() { Message(Owner(), evBroadcast, cmScrollBarChanged, this); }

int ScrollBar::ThumbPos() const {
  // Between the arrows the thumb can travel Length() - 3 steps from cell 1, rounded to the
  // nearest: length 10, range 0 to 100 and value 50 give 1 + (350 + 50) / 100 = 5.
  int room = Length() - 3;
  if (room <= 0 || max_ == min_) return 1;
  return 1 + static_cast<int>((static_cast<long long>(value_ - min_) * room + (max_ - min_) / 2) / (max_ - min_));
}

void ScrollBar::Draw(DrawContext& dc) {
  std::uint8_t page = GetColor(1);
  std::uint8_t arrow = GetColor(2);
  int n = Length();
  for (int i = 0; i < n; ++i) {
    char32_t ch = U'▒';
    std::uint8_t attr = page;
    if (i == 0) {
      ch = Vertical() ? U'▲' : U'◄';
      attr = arrow;
    } else if (i == n - 1) {
      ch = Vertical() ? U'▼' : U'►';
      attr = arrow;
    } else if (i == ThumbPos()) {
      ch = U'■';
      attr = arrow;
    }
    if (Vertical()) dc.Put(0, i, ch, attr);
    else dc.Put(i, 0, ch, attr);
  }
}

bool ScrollBar::HandleScrollKey(std::uint16_t code) {
  int v = value_;
  if (Vertical()) {
    switch (code) {
      case kbUp: v -= arStep_; break;
      case kbDown: v += arStep_; break;
      case kbPgUp: v -= pgStep_; break;
      case kbPgDn: v += pgStep_; break;
      case kbCtrl | kbPgUp: v = min_; break;
      case kbCtrl | kbPgDn: v = max_; break;
      default: return false;
    }
  } else {
    switch (code) {
      case kbLeft: v -= arStep_; break;
      case kbRight: v += arStep_; break;
      case kbCtrl | kbLeft: v -= pgStep_; break;
      case kbCtrl | kbRight: v += pgStep_; break;
      case kbHome: v = min_; break;
      case kbEnd: v = max_; break;
      default: return false;
    }
  }
  // SetParams clamps v, so a key pressed at the end of the range changes nothing but still counts
  // as used.
  SetValue(v);
  return true;
}

void ScrollBar::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  if (ev.what == evMouseWheel) {
    if (Vertical()) SetValue(value_ - ev.mouse.wheel * arStep_ * 3);
    ClearEvent(ev);
    return;
  }
  if (ev.what != evMouseDown) return;
  Message(Owner(), evBroadcast, cmScrollBarClicked, this);
  auto part = [&](Point p) {
    int at = Vertical() ? p.y : p.x;
    if (at <= 0) return -2;
    if (at >= Length() - 1) return 2;
    int thumb = ThumbPos();
    return at < thumb ? -1 : at > thumb ? 1 : 0;
  };
  int where = part(MakeLocal(ev.mouse.where));
  if (where == 0) {  // drag the thumb
    while (MouseEvent(ev, evMouseMove)) {
      Point p = MakeLocal(ev.mouse.where);
      int at = std::clamp(Vertical() ? p.y : p.x, 1, std::max(1, Length() - 2));
      int room = std::max(1, Length() - 3);
      // Maps cells 1 to Length() - 2 back to min_ to max_, rounding down: with length 10 and range
      // 0 to 100, cell 4 gives 3 * 100 / 7 = 42 and cell 8 gives 100.
      SetValue(min_ + static_cast<int>(static_cast<long long>(at - 1) * (max_ - min_) / room));
    }
  } else {
    do {
      // The part is worked out anew at each repeat, so paging stops once the thumb reaches the
      // pointer instead of going back and forth around it.
      if (MouseInView(ev.mouse.where) && part(MakeLocal(ev.mouse.where)) == where) {
        int step = (where == -2 || where == 2) ? arStep_ : pgStep_;
        SetValue(value_ + (where < 0 ? -step : step));
      }
    } while (MouseEvent(ev, evMouseAuto));
  }
  ClearEvent(ev);
}

Palette ScrollBar::GetPalette() const { return kPalette; }
