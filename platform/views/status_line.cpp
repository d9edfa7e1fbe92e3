/*
 * Draws a row of command items and turns clicks and hot keys into commands. Current picks the
 * definition for the application's help context at each call, and drawing, hit testing and key
 * handling start from it, so no choice is stored that could go stale. pressed_ points into defs_
 * and is set only while the mouse button is held.
 */
#include "platform/views/status_line.h"

#include "platform/views/application.h"
#include "platform/views/draw_context.h"

namespace {
constexpr std::uint8_t kPalette[] = {2, 3, 4, 5, 6, 7};
}

StatusLine::StatusLine(const Rect& bounds, std::vector<StatusDef> defs) : View(bounds), defs_(std::move(defs)) {
  options |= ofPreProcess;
  eventMask |= evBroadcast;
  growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
}

const StatusDef* StatusLine::DefFor(std::uint16_t ctx) const {
  // Ranges are inclusive and the first match wins, so a narrow range must stand before a wide one
  // that contains it.
  for (const StatusDef& d : defs_)
    if (ctx >= d.minCtx && ctx <= d.maxCtx) return &d;
  return nullptr;
}

const StatusDef* StatusLine::Current() const {
  Application* app = App();
  return DefFor(app ? app->GetHelpCtx() : hcNoContext);
}

void StatusLine::Draw(DrawContext& dc) {
  std::uint8_t normal = GetColor(1);
  dc.Fill(0, 0, size_.x, 1, U' ', normal);
  const StatusDef* def = Current();
  if (!def) return;
  int x = 1;
  for (const StatusItem& item : def->items) {
    if (item.text.empty()) continue;
    int width = HotTextWidth(item.text);
    if (x + width > size_.x) break;
    bool enabled = item.command == 0 || CommandEnabled(item.command);
    bool pressed = &item == pressed_;
    std::uint8_t attr = GetColor(pressed ? (enabled ? 4 : 5) : (enabled ? 1 : 2));
    std::uint8_t hot = GetColor(pressed ? (enabled ? 6 : 5) : (enabled ? 3 : 2));
    dc.HotText(x, 0, item.text, attr, hot);
    x += width + 2;
  }
}

const StatusItem* StatusLine::ItemAt(int x) const {
  const StatusDef* def = Current();
  if (!def) return nullptr;
  int at = 1;
  for (const StatusItem& item : def->items) {
    if (item.text.empty()) continue;
    int width = HotTextWidth(item.text);
    // One column on each side belongs to the item, which leaves no gap between neighbours: an item
    // 7 wide at column 1 takes 0 to 8, and the next, drawn at 10, begins at 9.
    if (x >= at - 1 && x < at + width + 1) return &item;
    at += width + 2;
  }
  return nullptr;
}

void StatusLine::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  if (ev.what == evMouseDown) {
    auto under = [&](const Event& e) {
      Point p = MakeLocal(e.mouse.where);
      return GetExtent().Contains(p) ? ItemAt(p.x) : nullptr;
    };
    do {
      if (under(ev) != pressed_) {
        pressed_ = under(ev);
        DrawView();
      }
    } while (MouseEvent(ev, evMouseMove));
    // The loop also ends when input closes, so the event type is tested: only a release over an
    // item gives its command, and sliding off first cancels it.
    const StatusItem* hit = ev.what == evMouseUp ? under(ev) : nullptr;
    pressed_ = nullptr;
    DrawView();
    if (hit && hit->command != 0 && CommandEnabled(hit->command)) PutEvent(Event::Command(hit->command));
    ClearEvent(ev);
  } else if (ev.what == evKeyDown) {
    const StatusDef* def = Current();
    if (!def) return;
    for (const StatusItem& item : def->items) {
      if (item.keyCode != 0 && item.keyCode == ev.key.code && item.command != 0 && CommandEnabled(item.command)) {
        // The key event becomes the command in place and is not cleared, so the caller goes on
        // with the command instead of the key.
        ev = Event::Command(item.command);
        return;
      }
    }
  } else if (ev.what == evBroadcast && ev.message.command == cmCommandSetChanged) {
    DrawView();
  }
}

Palette StatusLine::GetPalette() const { return kPalette; }
