/*
 * Computes the place of a menu box, finds items in it and paints it. The box only displays: the
 * menu bar sets `current`, asks NextSelectable and ItemAtRow where to go, and redraws it. Items
 * are read through a pointer to the caller's vector.
 */
#include "platform/views/menu_box.h"

#include "platform/utf8.h"
#include "platform/views/draw_context.h"

namespace {
constexpr std::uint8_t kPalette[] = {2, 3, 4, 5, 6, 7};
}

bool MenuItem::Enabled() const {
  // A submenu can be opened even when everything in it is disabled.
  if (isSubMenu) return true;
  return command != 0 && View::CommandEnabled(command);
}

MenuBox::MenuBox(const Rect& bounds, const std::vector<MenuItem>& items) : View(bounds), items_(&items) {
  state_ |= sfShadow;
  // The box takes no events itself; the menu bar's loop reads them and acts on the box.
  eventMask = 0;
}

Rect MenuBox::BoundsFor(const std::vector<MenuItem>& items, Point at, const Rect& area) {
  int inner = 10;
  for (const MenuItem& m : items) {
    int w = HotTextWidth(m.name);
    // Three columns separate name and key text. A name of 4 with a key text of 6 needs 13, so the
    // box is 17 wide with its frame and inner blanks.
    if (!m.keyText.empty()) w += 3 + static_cast<int>(Utf8Length(m.keyText));
    if (m.isSubMenu) w += 3;
    inner = std::max(inner, w);
  }
  Point size{inner + 4, static_cast<int>(items.size()) + 2};
  // The size is cut to the area first; otherwise std::clamp below could get an upper bound under
  // its lower one.
  size.x = std::min(size.x, area.Width());
  size.y = std::min(size.y, area.Height());
  Point a = at;
  a.x = std::clamp(a.x, area.a.x, area.b.x - size.x);
  a.y = std::clamp(a.y, area.a.y, area.b.y - size.y);
  return Rect(a, a + size);
}

int MenuBox::ItemAtRow(int y) const {
  int i = y - 1;
  if (i < 0 || i >= static_cast<int>(items_->size())) return -1;
  return i;
}

int MenuBox::NextSelectable(int from, int step) const {
  int n = static_cast<int>(items_->size());
  // The last step, k == n, comes back to `from`, so a lone selectable item is found again. With no
  // items the loop never runs, which also avoids a remainder by zero.
  for (int k = 1; k <= n; ++k) {
    int i = ((from + step * k) % n + n) % n;
    const MenuItem& m = (*items_)[static_cast<std::size_t>(i)];
    if (!m.IsSeparator() && m.Enabled()) return i;
  }
  return -1;
}

void MenuBox::Draw(DrawContext& dc) {
  std::uint8_t frame = GetColor(1);
  int W = size_.x, H = size_.y;
  dc.Fill(0, 0, W, H, U' ', frame);
  dc.Fill(1, 0, W - 2, 1, U'─', frame);
  dc.Fill(1, H - 1, W - 2, 1, U'─', frame);
  dc.Fill(0, 1, 1, H - 2, U'│', frame);
  dc.Fill(W - 1, 1, 1, H - 2, U'│', frame);
  dc.Put(0, 0, U'┌', frame);
  dc.Put(W - 1, 0, U'┐', frame);
  dc.Put(0, H - 1, U'└', frame);
  dc.Put(W - 1, H - 1, U'┘', frame);
  // A box cut to fit its area draws only the items that fit above the bottom frame: 8 of 12 at
  // height 10.
  for (int i = 0; i < static_cast<int>(items_->size()) && i + 1 < H - 1; ++i) {
    const MenuItem& m = (*items_)[static_cast<std::size_t>(i)];
    int y = i + 1;
    if (m.IsSeparator()) {
      dc.Put(0, y, U'├', frame);
      dc.Fill(1, y, W - 2, 1, U'─', frame);
      dc.Put(W - 1, y, U'┤', frame);
      continue;
    }
    bool enabled = m.Enabled();
    bool selected = i == current;
    std::uint8_t attr = GetColor(selected ? (enabled ? 4 : 5) : (enabled ? 1 : 2));
    std::uint8_t hot = GetColor(selected ? (enabled ? 6 : 5) : (enabled ? 3 : 2));
    dc.Fill(1, y, W - 2, 1, U' ', attr);
    dc.HotText(2, y, m.name, attr, hot, W - 4);
    if (m.isSubMenu) {
      dc.Put(W - 3, y, U'►', attr);
    } else if (!m.keyText.empty()) {
      int kw = static_cast<int>(Utf8Length(m.keyText));
      dc.Text(W - 2 - kw, y, m.keyText, attr);
    }
  }
}

Palette MenuBox::GetPalette() const { return kPalette; }
