/*
 * Draws a grid of labelled items and turns keys and clicks into calls of the virtual Press, which
 * changes value. ItemOrigin and ItemAt convert between item numbers and cells, and drawing, cursor
 * and mouse all rely on them agreeing. The subclasses give value its meaning: an item index for
 * RadioButtons, one bit per item for CheckBoxes.
 */
#include "platform/views/cluster.h"

#include <cstring>

#include "platform/terminal/key_codes.h"
#include "platform/views/group.h"

namespace {
constexpr std::uint8_t kPalette[] = {16, 17, 18, 18, 31};
}

Cluster::Cluster(const Rect& bounds, std::vector<std::string> items) : View(bounds), items_(std::move(items)) {
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
  SetCursor(2, 0);
  ShowCursor();
}

void Cluster::SetItemEnabled(int item, bool enabled) {
  // The mask has 32 bits, and shifting by 32 or more would be undefined; ItemEnabled reports items
  // outside that range as disabled.
  if (item < 0 || item >= 32) return;
  if (enabled) enableMask_ |= 1u << item;
  else enableMask_ &= ~(1u << item);
  DrawView();
}

bool Cluster::ItemEnabled(int item) const { return item >= 0 && item < 32 && ((enableMask_ >> item) & 1u); }

int Cluster::ColumnWidth() const {
  int w = 0;
  for (const std::string& s : items_) w = std::max(w, HotTextWidth(s));
  // Five columns hold the marker and its spacing before the text, and one separates it from the
  // next column.
  return w + 6;
}

// Items run down first: with 3 rows, item 4 lies in column 1, row 1.
Point Cluster::ItemOrigin(int item) const {
  int rows = std::max(1, size_.y);
  return {(item / rows) * ColumnWidth(), item % rows};
}

int Cluster::ItemAt(Point local) const {
  int rows = std::max(1, size_.y);
  if (local.x < 0 || local.y < 0 || local.y >= rows) return -1;
  // Inverse of ItemOrigin: with 3 rows and a column width of 10, cell (12, 1) gives 1 * 3 + 1 = 4.
  // A cell past the last item gives -1.
  int item = (local.x / ColumnWidth()) * rows + local.y;
  return item < ItemCount() ? item : -1;
}

void Cluster::SetCursorItem(int item) {
  if (item < 0 || item >= ItemCount()) return;
  sel_ = item;
  Point o = ItemOrigin(item);
  SetCursor(o.x + 2, o.y);
}

// Tries `to` first, then goes on in the direction of travel past disabled items, wrapping at the
// ends; after n failed tries nothing changes.
void Cluster::MoveCursor(int to) {
  int n = ItemCount();
  if (n == 0) return;
  int step = to > sel_ ? 1 : -1;
  for (int k = 0; k < n; ++k) {
    // The second modulo is for negative numbers: with n = 3, `to` = -1 gives (-1 + 3) % 3 = 2, and
    // `to` = 3 gives 0.
    int i = ((to + step * k) % n + n) % n;
    if (ItemEnabled(i)) {
      SetCursorItem(i);
      if (MovedTo(i)) Press(i);
      DrawView();
      return;
    }
  }
}

void Cluster::GetData(void* rec) {
  std::uint16_t v = static_cast<std::uint16_t>(value);
  // memcpy works for a record at any alignment.
  std::memcpy(rec, &v, 2);
}

void Cluster::SetData(const void* rec) {
  std::uint16_t v;
  std::memcpy(&v, rec, 2);
  value = v;
  DrawView();
}

void Cluster::Draw(DrawContext& dc) {
  std::uint8_t normal = GetColor(1);
  dc.Fill(0, 0, size_.x, size_.y, U' ', normal);
  int cw = ColumnWidth();
  for (int i = 0; i < ItemCount(); ++i) {
    Point o = ItemOrigin(i);
    bool enabled = ItemEnabled(i) && !GetState(sfDisabled);
    bool focused = i == sel_ && GetState(sfFocused);
    std::uint8_t attr = !enabled ? GetColor(5) : focused ? GetColor(2) : normal;
    std::uint8_t hot = !enabled ? attr : GetColor(focused ? 4 : 3);
    dc.Fill(o.x, o.y, cw, 1, U' ', attr);
    dc.Text(o.x + 1, o.y, Marker(i), attr);
    dc.HotText(o.x + 5, o.y, ItemText(i), attr, hot, cw - 5);
  }
}

void Cluster::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  if (ev.what == evMouseDown) {
    int start = ItemAt(MakeLocal(ev.mouse.where));
    while (MouseEvent(ev, evMouseMove)) {
    }
    int end = ev.what == evMouseUp ? ItemAt(MakeLocal(ev.mouse.where)) : -1;
    // Press and release must hit the same enabled item, so dragging off it cancels the click.
    if (start >= 0 && start == end && ItemEnabled(end) && !GetState(sfDisabled)) {
      SetCursorItem(end);
      Press(end);
      DrawView();
    }
    ClearEvent(ev);
    return;
  }
  if (ev.what != evKeyDown) return;
  Group* o = Owner();
  Group::Phase phase = o ? o->CurrentPhase() : Group::Phase::kFocused;
  if (phase == Group::Phase::kFocused && GetState(sfFocused)) {
    int rows = std::max(1, size_.y);
    switch (ev.key.code) {
      case kbUp: MoveCursor(sel_ - 1); ClearEvent(ev); return;
      case kbDown: MoveCursor(sel_ + 1); ClearEvent(ev); return;
      // Left and Right do not wrap between columns, yet the key is consumed at the edge too.
      case kbLeft: if (sel_ - rows >= 0) MoveCursor(sel_ - rows); ClearEvent(ev); return;
      case kbRight: if (sel_ + rows < ItemCount()) MoveCursor(sel_ + rows); ClearEvent(ev); return;
      default: break;
    }
    if (ev.key.code == kbNoKey && ev.key.ch == U' ') {
      if (ItemEnabled(sel_)) Press(sel_);
      DrawView();
      ClearEvent(ev);
      return;
    }
  }
  if (GetState(sfDisabled)) return;
  bool plain = phase == Group::Phase::kPostProcess || GetState(sfFocused);
  for (int i = 0; i < ItemCount(); ++i) {
    if (!ItemEnabled(i)) continue;
    if (IsHotKey(ev.key.code, ev.key.ch, HotKeyChar(ItemText(i)), plain)) {
      // When the focus cannot be taken the item stays unpressed, but the key is still used up.
      if (Focus()) {
        SetCursorItem(i);
        Press(i);
        DrawView();
      }
      ClearEvent(ev);
      return;
    }
  }
}

void Cluster::SetState(std::uint16_t flag, bool enable) {
  View::SetState(flag, enable);
  if (flag & sfFocused) DrawView();
}

Palette Cluster::GetPalette() const { return kPalette; }

std::u32string RadioButtons::Marker(int item) const {
  return static_cast<int>(value) == item ? U"(•)" : U"( )";
}

void RadioButtons::Press(int item) { value = static_cast<std::uint32_t>(item); }

bool RadioButtons::MovedTo(int) { return true; }

void RadioButtons::SetData(const void* rec) {
  Cluster::SetData(rec);
  // The cursor follows the chosen item; SetCursorItem ignores a value that matches no item.
  SetCursorItem(static_cast<int>(value));
}

std::u32string CheckBoxes::Marker(int item) const { return Checked(item) ? U"[X]" : U"[ ]"; }

// XOR toggles one box and leaves the others: value 5 with item 1 becomes 7, and pressing it again
// restores 5.
void CheckBoxes::Press(int item) { value ^= 1u << item; }
