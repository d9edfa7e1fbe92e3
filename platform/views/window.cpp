/*
 * Implements the window on top of Group, which sees each event first; what is left is read here as
 * window commands, focus keys or selection by number. The bits in flags decide both which commands
 * selection enables and which ones HandleEvent obeys. Zooming and keyboard dragging take their
 * limits from the same SizeLimits.
 */
#include "platform/views/window.h"

#include "platform/terminal/key_codes.h"
#include "platform/views/frame.h"
#include "platform/views/scroll_bar.h"

namespace {

constexpr std::uint8_t kBlue[] = {8, 9, 10, 11, 12, 13, 14, 15};
constexpr std::uint8_t kCyan[] = {16, 17, 18, 19, 20, 21, 22, 23};
constexpr std::uint8_t kGray[] = {24, 25, 26, 27, 28, 29, 30, 31};

}  // namespace

Window::Window(const Rect& bounds, std::string windowTitle, int windowNumber)
    : Group(bounds), title(std::move(windowTitle)), number(windowNumber), zoomRect(bounds) {
  state_ |= sfShadow;
  options |= ofSelectable | ofTopSelect | ofFirstClick;
  growMode = gfKeepInside;
  // Insert takes ownership of the frame, so frame_ is a plain pointer that must not be deleted
  // here.
  frame_ = Insert(std::make_unique<Frame>(GetExtent()));
}

std::string Window::GetTitle(int) const { return title; }

void Window::Close() {
  if (!Valid(cmClose)) return;
  // Destroy ends this object's life, so no member may be used after it. A window without an owner
  // stays as it is.
  if (Group* o = Owner()) o->Destroy(this);
}

bool Window::IsZoomed() const {
  Point min, max;
  SizeLimits(min, max);
  return Owner() && size_ == max;
}

void Window::Zoom() {
  Point min, max;
  SizeLimits(min, max);
  // Only the size is compared, so a window of full size at another position also counts as zoomed
  // and goes back to zoomRect.
  if (!(size_ == max)) {
    // The bounds and grow mode are saved before Locate replaces them, because the next call
    // restores both.
    zoomRect = GetBounds();
    // A zoomed window follows its owner when the terminal grows or shrinks.
    unzoomedGrowMode_ = growMode;
    growMode = gfGrowHiX | gfGrowHiY;
    Locate(Rect({0, 0}, max));
  } else {
    growMode = unzoomedGrowMode_;
    Locate(zoomRect);
  }
}

ScrollBar* Window::StandardScrollBar(bool vertical) {
  Rect r = GetExtent();
  // With an extent from (0,0) to (40,10), the vertical bar spans (39,1) to (40,9) and the
  // horizontal one (2,9) to (38,10), which leaves the frame's corners free.
  Rect b = vertical ? Rect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1) : Rect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
  auto* bar = Insert(std::make_unique<ScrollBar>(b));
  bar->growMode = vertical ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
  return bar;
}

void Window::HandleEvent(Event& ev) {
  Group::HandleEvent(ev);
  if (ev.what == evCommand) {
    // Window commands without a target are for the current window; with
    // one, for the window it names or the window of the button giving it.
    bool forMe = ev.message.infoPtr == nullptr || ev.message.infoPtr == this || HasDescendant(ev.message.infoPtr);
    switch (ev.message.command) {
      case cmResize:
        if ((flags & (wfMove | wfGrow)) && forMe && Owner()) {
          Point min, max;
          SizeLimits(min, max);
          Event k;  // not a mouse event: the keyboard drives the drag
          DragView(k, static_cast<std::uint8_t>(dragMode | ((flags & wfGrow) ? dmDragGrow : 0)),
                   Owner()->GetExtent(), min, max);
          ClearEvent(ev);
        }
        break;
      case cmClose:
        if ((flags & wfClose) && forMe) {
          // The event is cleared before Close, since Close may destroy this window and leave no
          // object to clear it with. A modal window is not destroyed here but posts cmCancel
          // instead.
          ClearEvent(ev);
          if (GetState(sfModal)) PutEvent(Event::Command(cmCancel));
          else Close();
        }
        break;
      case cmZoom:
        if ((flags & wfZoom) && forMe) {
          Zoom();
          ClearEvent(ev);
        }
        break;
      default:
        break;
    }
  } else if (ev.what == evKeyDown) {
    if (ev.key.code == kbTab || ev.key.code == kbShiftTab) {
      FocusNext(ev.key.code == kbTab);
      ClearEvent(ev);
    }
  } else if (ev.what == evBroadcast && ev.message.command == cmSelectWindowNum) {
    // An unnumbered window does not respond even if the broadcast itself carries wnNoNumber.
    if (ev.message.infoInt == number && number != wnNoNumber && Selectable()) {
      Focus();
      ClearEvent(ev);
    }
  }
}

void Window::SetState(std::uint16_t flag, bool enable) {
  Group::SetState(flag, enable);
  if (flag & sfSelected) {
    // This calls the same method again, but with sfActive alone, so the inner call skips this
    // branch and the recursion stops there.
    SetState(sfActive, enable);
    CommandSet windowCommands{cmNext, cmPrev};
    if (flags & (wfMove | wfGrow)) windowCommands.Add(cmResize);
    if (flags & wfClose) windowCommands.Add(cmClose);
    if (flags & wfZoom) windowCommands.Add(cmZoom);
    // The set is rebuilt from flags and selectedCommands at each change of selection, so both
    // should hold the same values when the window is deselected as when it was selected.
    windowCommands += selectedCommands;
    if (enable) EnableCommands(windowCommands);
    else DisableCommands(windowCommands);
  }
}

void Window::SizeLimits(Point& min, Point& max) const {
  View::SizeLimits(min, max);
  // The base call fills both limits; only the minimum is replaced, and the maximum stays as the
  // base set it.
  min = kMinSize;
}

Palette Window::GetPalette() const {
  switch (palette) {
    case wpCyanWindow: return kCyan;
    case wpGrayWindow: return kGray;
    default: return kBlue;
  }
}
