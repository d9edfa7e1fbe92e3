/*
 * Shows a scrolling column of rows and keeps one of them focused. Keys, mouse, wheel, scroll bar
 * and record transfer all end in FocusItem, which limits the index, scrolls, moves the cursor,
 * updates the bar and redraws. ListBox supplies the row texts from its own vector.
 */
#include "platform/views/list_viewer.h"

#include <cstring>

#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"
#include "platform/views/group.h"
#include "platform/views/scroll_bar.h"

namespace {
constexpr std::uint8_t kPalette[] = {26, 27, 28, 29};
}

ListViewer::ListViewer(const Rect& bounds, ScrollBar* vScrollBar) : View(bounds), vScrollBar_(vScrollBar) {
  options |= ofSelectable | ofFirstClick;
  eventMask |= evBroadcast | evMouseWheel;
}

void ListViewer::SelectItem(int item) {
  (void)item;
  Message(Owner(), evBroadcast, cmListItemSelected, this);
}

void ListViewer::UpdateBar() {
  // The bar's value is the focused index, not the top row, so its maximum is the last index; an
  // empty list gives the range 0 to 0.
  if (vScrollBar_) vScrollBar_->SetParams(focused_, 0, std::max(0, range_ - 1), std::max(1, size_.y - 1), 1);
}

void ListViewer::SetRange(int count) {
  range_ = std::max(0, count);
  FocusItem(std::clamp(focused_, 0, std::max(0, range_ - 1)));
}

void ListViewer::FocusItem(int item) {
  // With no items the index stays 0, so code that acts on the focused item must check range_ > 0
  // first.
  focused_ = std::clamp(item, 0, std::max(0, range_ - 1));
  if (focused_ < topItem_) topItem_ = focused_;
  // Scrolls just far enough: with 10 rows and topItem_ 0, focusing item 18 gives 18 - 10 + 1 = 9,
  // which puts it on the last row.
  if (focused_ >= topItem_ + size_.y) topItem_ = focused_ - size_.y + 1;
  topItem_ = std::clamp(topItem_, 0, std::max(0, range_ - size_.y));
  SetCursor(0, focused_ - topItem_);
  UpdateBar();
  DrawView();
}

void ListViewer::Draw(DrawContext& dc) {
  std::uint8_t normal = GetColor(1);
  std::uint8_t focusedAttr = GetColor(GetState(sfFocused) ? 2 : 3);
  for (int y = 0; y < size_.y; ++y) {
    int item = topItem_ + y;
    bool isFocused = item == focused_ && item < range_;
    std::uint8_t attr = isFocused ? focusedAttr : normal;
    dc.Fill(0, y, size_.x, 1, U' ', attr);
    if (item < range_) dc.Text(1, y, GetText(item), attr, size_.x - 1);
  }
}

void ListViewer::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  if (ev.what == evMouseDown) {
    do {
      Point p = MakeLocal(ev.mouse.where);
      // Dragging past an edge moves the focus one item per event. Above a list already at its top,
      // the last branch passes a negative index, which FocusItem turns into 0.
      if (p.y < 0 && topItem_ > 0) FocusItem(focused_ - 1);
      else if (p.y >= size_.y) FocusItem(focused_ + 1);
      else if (topItem_ + p.y < range_) FocusItem(topItem_ + p.y);
      // Leaving here keeps ev as the press itself, which the test after the loop relies on to
      // choose the item.
      if (ev.mouse.doubleClick) break;
    } while (MouseEvent(ev, evMouseMove | evMouseAuto));
    if (ev.what == evMouseDown && ev.mouse.doubleClick && range_ > 0) SelectItem(focused_);
    ClearEvent(ev);
  } else if (ev.what == evMouseWheel) {
    FocusItem(focused_ - ev.mouse.wheel * 3);
    ClearEvent(ev);
  } else if (ev.what == evKeyDown && GetState(sfFocused)) {
    int page = std::max(1, size_.y - 1);
    switch (ev.key.code) {
      case kbUp: FocusItem(focused_ - 1); break;
      case kbDown: FocusItem(focused_ + 1); break;
      case kbPgUp: FocusItem(focused_ - page); break;
      case kbPgDn: FocusItem(focused_ + page); break;
      case kbHome: FocusItem(0); break;
      case kbEnd: FocusItem(range_ - 1); break;
      default:
        if ((ev.key.code == kbEnter || (ev.key.code == kbNoKey && ev.key.ch == U' ')) && range_ > 0) {
          SelectItem(focused_);
          break;
        }
        // Returns without clearing the event, so other views can still use the key.
        return;
    }
    ClearEvent(ev);
  } else if (ev.what == evBroadcast && ev.message.command == cmScrollBarChanged && vScrollBar_ &&
             ev.message.infoPtr == vScrollBar_) {
    // FocusItem itself sets the bar, so a value equal to focused_ needs no further work.
    if (vScrollBar_->Value() != focused_) FocusItem(vScrollBar_->Value());
  }
}

Palette ListViewer::GetPalette() const { return kPalette; }

ListBox::ListBox(const Rect& bounds, ScrollBar* vScrollBar) : ListViewer(bounds, vScrollBar) {}

void ListBox::NewList(std::vector<std::string> items) {
  // The items must be in place before SetRange, which redraws the view from them.
  items_ = std::move(items);
  SetRange(static_cast<int>(items_.size()));
  FocusItem(0);
}

std::string ListBox::GetText(int item) const {
  return item >= 0 && item < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(item)] : std::string();
}

void ListBox::GetData(void* rec) {
  std::uint16_t v = static_cast<std::uint16_t>(Focused());
  std::memcpy(rec, &v, 2);
}

void ListBox::SetData(const void* rec) {
  std::uint16_t v;
  std::memcpy(&v, rec, 2);
  FocusItem(v);
}
