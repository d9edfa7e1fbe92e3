/*
 * Shows strings in a scrolling column and reports focus moves and choices through two optional
 * callbacks. Keys and clicks that move the focus go through FocusItem, which clamps the index,
 * scrolls the item into sight, calls onFocus and redraws. The wheel changes only top_, so the
 * focused item can leave the window until the next focus move. SetItems starts again at the top.
 */
#include "platform/editor/file_list_view.h"

#include <algorithm>

#include "platform/editor/text_search.h"
#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"

namespace {

// Normal, focused, selected, divider: the dialog's list viewer entries.
constexpr std::uint8_t kFileListPalette[] = {26, 27, 28, 29};

}  // namespace

FileListView::FileListView(const Rect& bounds) : View(bounds) {
  options |= ofSelectable | ofFirstClick;
  eventMask |= evMouseWheel;
}

Palette FileListView::GetPalette() const { return kFileListPalette; }

// Does not call onFocus, so refilling the list leaves the owner's input line as it is.
void FileListView::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  focused_ = 0;
  top_ = 0;
  DrawView();
}

void FileListView::FocusItem(int index) {
  if (items_.empty()) return;
  // Callers may pass any index: with 10 items, a page down to 14 stops at 9.
  focused_ = std::clamp(index, 0, static_cast<int>(items_.size()) - 1);
  if (focused_ < top_) top_ = focused_;
  // Scrolls just far enough: with 5 rows, focusing item 7 from the top sets top_ to 3, which shows
  // items 3 to 7.
  if (focused_ >= top_ + size_.y) top_ = focused_ - size_.y + 1;
  if (onFocus) onFocus(items_[static_cast<std::size_t>(focused_)]);
  DrawView();
}

void FileListView::Draw(DrawContext& dc) {
  std::uint8_t normal = GetColor(1);
  // A separate colour marks the current item while another view has the focus.
  std::uint8_t current = GetColor(GetState(sfFocused) ? 2 : 3);
  for (int y = 0; y < size_.y; ++y) {
    int index = top_ + y;
    bool isCurrent = index == focused_ && index < static_cast<int>(items_.size());
    std::uint8_t attr = isCurrent ? current : normal;
    dc.Fill(0, y, size_.x, 1, U' ', attr);
    // Rows past the last item are filled first and then skipped, which wipes what an earlier list
    // left there.
    if (index >= static_cast<int>(items_.size())) continue;
    // A name too long for the row loses its start, so that the end of a
    // path (the file's own name) stays in sight.
    const std::string& item = items_[static_cast<std::size_t>(index)];
    std::size_t room = static_cast<std::size_t>(std::max(size_.x - 2, 1));
    std::size_t length = Utf8Length(item);
    std::string shown = length > room ? "…" + item.substr(Utf8Offset(item, length - room + 1)) : item;
    dc.Text(1, y, shown, attr, size_.x - 1);
  }
  if (GetState(sfFocused)) SetCursor(1, focused_ - top_);
}

void FileListView::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  int count = static_cast<int>(items_.size());
  if (ev.what == evMouseDown && (ev.mouse.buttons & mbLeftButton)) {
    Point local = MakeLocal(ev.mouse.where);
    int index = top_ + local.y;
    if (index < count) {
      FocusItem(index);
      // The callback gets a reference into items_. A handler that leads to SetItems, as
      // FileDialog's does, must finish with the string before that.
      if (ev.mouse.doubleClick && onChoose) onChoose(items_[static_cast<std::size_t>(index)]);
    }
    ClearEvent(ev);
    return;
  }
  if (ev.what == evMouseWheel) {
    int last = std::max(count - size_.y, 0);
    // Three rows per wheel step, stopping when the last item reaches the bottom row: 20 items in
    // 10 rows give a top_ of at most 10.
    top_ = std::clamp(top_ - 3 * ev.mouse.wheel, 0, last);
    DrawView();
    ClearEvent(ev);
    return;
  }
  if (ev.what != evKeyDown || count == 0) return;
  int page = std::max(size_.y - 1, 1);
  switch (ev.key.code) {
    case kbUp: FocusItem(focused_ - 1); break;
    case kbDown: FocusItem(focused_ + 1); break;
    case kbPgUp: FocusItem(focused_ - page); break;
    case kbPgDn: FocusItem(focused_ + page); break;
    case kbHome: FocusItem(0); break;
    case kbEnd: FocusItem(count - 1); break;
    case kbEnter:
      if (onChoose) onChoose(items_[static_cast<std::size_t>(focused_)]);
      break;
    default: {
      // Returning here leaves the event uncleared, so other views can still use the key.
      if (ev.key.code != kbNoKey || ev.key.ch <= U' ') return;
      // Jump to the next name that starts with the typed character.
      char32_t want = FoldCase(ev.key.ch);
      // The current item is tried last, so typing a letter again cycles through its names: with 5
      // items and the focus on 3, the order is 4, 0, 1, 2, 3.
      for (int step = 1; step <= count; ++step) {
        int index = (focused_ + step) % count;
        const std::string& name = items_[static_cast<std::size_t>(index)];
        if (name.empty()) continue;
        char32_t first;
        DecodeAt(name, 0, &first);
        if (FoldCase(first) == want) {
          FocusItem(index);
          break;
        }
      }
    }
  }
  ClearEvent(ev);
}
