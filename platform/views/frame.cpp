/*
 * Draws a window's border and turns mouse presses on it into window actions. Draw and HandleEvent
 * use the same icon columns, so moving an icon means changing both. Closing and zooming are posted
 * as commands carrying the window, while moving and resizing run at once through its DragView.
 */
#include "platform/views/frame.h"

#include "platform/utf8.h"
#include "platform/views/group.h"
#include "platform/views/window.h"

Frame::Frame(const Rect& bounds) : View(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
  eventMask = evMouseDown | evBroadcast;
}

// Null when the owner is absent or not a Window; Draw then stops after the bare box and
// HandleEvent ignores the press.
Window* Frame::GetWindow() const { return dynamic_cast<Window*>(Owner()); }

void Frame::Draw(DrawContext& dc) {
  Window* w = GetWindow();
  // While dragging, the frame takes single lines and hides its icons but keeps the active colour.
  bool active = Owner() && Owner()->GetState(sfActive) && !GetState(sfDragging);
  bool dragging = GetState(sfDragging);
  std::uint8_t attr = GetColor(active || dragging ? 2 : 1);
  std::uint8_t icon = GetColor(3);
  const char32_t* box = active ? U"╔═╗║╚╝" : U"┌─┐│└┘";
  int W = size_.x, H = size_.y;
  dc.Fill(1, 1, W - 2, H - 2, U' ', GetColor(1));  // the interior
  dc.Fill(0, 0, W, 1, box[1], attr);
  dc.Fill(0, H - 1, W, 1, box[1], attr);
  dc.Fill(0, 1, 1, H - 2, box[3], attr);
  dc.Fill(W - 1, 1, 1, H - 2, box[3], attr);
  dc.Put(0, 0, box[0], attr);
  dc.Put(W - 1, 0, box[2], attr);
  dc.Put(0, H - 1, box[4], attr);
  dc.Put(W - 1, H - 1, box[5], attr);
  if (!w) return;
  // Title, centred between the icons: the close icon takes columns 2 to 4
  // and the zoom icon (or the number) the five on the right, so a title
  // with its two spaces keeps five columns clear at either end, and starts
  // after what the window puts on its top row (titleLeft).
  const int left = std::max(5, w->titleLeft);
  // With W = 40 and left = 5, space is 30 and room 28; a 10-character title grows to 12 and starts
  // at column 14.
  const int space = W - 5 - left;
  const int room = space - 2;
  if (room > 0) {
    std::u32string t = Utf8Decode(w->GetTitle(room));
    if (!t.empty()) {
      if (static_cast<int>(t.size()) > room) t.resize(static_cast<std::size_t>(room));
      t = U" " + t + U" ";
      int x = left + (space - static_cast<int>(t.size())) / 2;
      dc.Text(x, 0, t, attr);
    }
  }
  if (w->number > 0 && w->number < 10 && W > 10) {
    // The zoom icon fills W - 7 + 2 to W - 3, so the number moves left of it with one blank border
    // column between.
    int x = (w->flags & wfZoom) ? W - 7 : W - 3;
    dc.Put(x, 0, static_cast<char32_t>(U'0' + w->number), attr);
  }
  if (!active) return;
  if (w->flags & wfClose) dc.Text(2, 0, U"[■]", icon);
  if (w->flags & wfZoom) dc.Text(W - 5, 0, w->IsZoomed() ? U"[↕]" : U"[↑]", icon);
  if (w->flags & wfGrow) dc.Text(W - 2, H - 1, U"─┘", icon);
}

bool Frame::TrackIcon(Event& ev, int x) {
  auto over = [&](const Event& e) {
    Point p = MakeLocal(e.mouse.where);
    return p.y == 0 && p.x >= x && p.x < x + 3;
  };
  // Only the event that ends this loop is judged, so releasing the button off the icon cancels the
  // action.
  while (MouseEvent(ev, evMouseMove | evMouseAuto)) {
  }
  return ev.what == evMouseUp && over(ev);
}

void Frame::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  Window* w = GetWindow();
  if (ev.what != evMouseDown || !w) return;
  Point p = MakeLocal(ev.mouse.where);
  Group* area = w->Owner();
  Rect limits = area ? area->GetExtent() : Rect(0, 0, 1 << 14, 1 << 14);
  Point min, max;
  w->SizeLimits(min, max);
  if (p.y == 0) {
    // Icons respond only on an active window, matching Draw; on a passive one the press falls
    // through to the zoom and move cases below.
    if ((w->flags & wfClose) && p.x >= 2 && p.x < 5 && w->GetState(sfActive)) {
      if (TrackIcon(ev, 2)) PutEvent(Event::Command(cmClose, w));
      ClearEvent(ev);
      return;
    }
    if ((w->flags & wfZoom) && p.x >= size_.x - 5 && p.x < size_.x - 2 && w->GetState(sfActive)) {
      if (TrackIcon(ev, size_.x - 5)) PutEvent(Event::Command(cmZoom, w));
      ClearEvent(ev);
      return;
    }
    if ((w->flags & wfZoom) && ev.mouse.doubleClick) {
      PutEvent(Event::Command(cmZoom, w));
      ClearEvent(ev);
      return;
    }
    if (w->flags & wfMove) w->DragView(ev, dmDragMove, limits, min, max);
    ClearEvent(ev);
    return;
  }
  // These two columns match the corner drawn by Draw; other presses below the top row stay
  // uncleared.
  if ((w->flags & wfGrow) && p.y == size_.y - 1 && p.x >= size_.x - 2) {
    w->DragView(ev, dmDragGrow, limits, min, max);
    ClearEvent(ev);
  }
}
