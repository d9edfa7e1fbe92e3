/*
 * Feeds a list of names to the general list viewer and reports moves and choices through two
 * callbacks. SetItems keeps the viewer's range equal to the number of names, GetText and
 * SelectItem turn row numbers into names, and HandleEvent takes typed characters itself and passes
 * other events to the base class.
 */
#include "platform/editor/file_list_view.h"

#include <algorithm>

#include "platform/editor/text_search.h"
#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"

FileListView::FileListView(const Rect& bounds) : ListViewer(bounds, nullptr) {}

void FileListView::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  SetRange(static_cast<int>(items_.size()));
  FocusItem(0);
}

std::string FileListView::GetText(int item) const {
  if (item < 0 || item >= static_cast<int>(items_.size())) return {};
  // A name too long for the row loses its start, so that the end of a
  // path (the file's own name) stays in sight.
  const std::string& name = items_[static_cast<std::size_t>(item)];
  const std::size_t room = static_cast<std::size_t>(std::max(size_.x - 2, 1));
  const std::size_t length = Utf8Length(name);
  // With room for 10 characters and a name of 15, the first 6 are dropped; the remaining 9 and the
  // ellipsis fill the row.
  return length > room ? "…" + name.substr(Utf8Offset(name, length - room + 1)) : name;
}

void FileListView::SelectItem(int item) {
  if (onChoose && item >= 0 && item < static_cast<int>(items_.size()))
    onChoose(items_[static_cast<std::size_t>(item)]);
}

void FileListView::HandleEvent(Event& ev) {
  const int before = Focused();
  const int count = static_cast<int>(items_.size());
  if (ev.what == evKeyDown && ev.key.code == kbNoKey && ev.key.ch > U' ' && count > 0 && GetState(sfFocused)) {
    // Jump to the next name that starts with the typed character.
    const char32_t want = FoldCase(ev.key.ch);
    // Starts behind the focused item and wraps round, so typing the same letter again steps
    // through its names; the last step comes back to the focused item itself.
    for (int step = 1; step <= count; ++step) {
      const int index = (Focused() + step) % count;
      const std::string& name = items_[static_cast<std::size_t>(index)];
      if (name.empty()) continue;
      char32_t first;
      DecodeAt(name, 0, &first);
      if (FoldCase(first) == want) {
        FocusItem(index);
        break;
      }
    }
    ClearEvent(ev);
  } else {
    ListViewer::HandleEvent(ev);
  }
  if (Focused() != before && onFocus && Focused() < count) onFocus(items_[static_cast<std::size_t>(Focused())]);
}
