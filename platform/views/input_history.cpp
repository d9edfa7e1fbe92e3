/*
 * Keeps recently entered texts per history number and lets the user pick one from a pop-up list.
 * The lists live in one process-wide map, stored oldest first and handed out newest first.
 * InputHistory opens an InputHistoryWindow modally through its owner's ExecView, and the window
 * ends with cmOK or cmCancel; on cmOK the choice is copied into the linked line.
 */
#include "platform/views/input_history.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/terminal/key_codes.h"
#include "platform/views/group.h"
#include "platform/views/input_line.h"
#include "platform/views/list_viewer.h"
#include "platform/views/scroll_bar.h"

namespace {

constexpr std::size_t kHistoryLength = 20;
constexpr std::uint8_t kPalette[] = {22, 23};

std::map<std::uint8_t, std::vector<std::string>>& Lists() {
  static std::map<std::uint8_t, std::vector<std::string>> lists;
  return lists;
}

}  // namespace

void InputHistoryAdd(std::uint8_t id, const std::string& text) {
  if (text.empty()) return;
  auto& list = Lists()[id];
  // Adding a to the list a, b, c gives b, c, a. At most one text is added per call, so dropping a
  // single oldest one holds the limit.
  list.erase(std::remove(list.begin(), list.end(), text), list.end());
  list.push_back(text);
  if (list.size() > kHistoryLength) list.erase(list.begin());
}

std::vector<std::string> InputHistoryTexts(std::uint8_t id) {
  auto it = Lists().find(id);
  if (it == Lists().end()) return {};
  return std::vector<std::string>(it->second.rbegin(), it->second.rend());
}

void InputHistoryClear() { Lists().clear(); }

InputHistory::InputHistory(const Rect& bounds, InputLine* linked, std::uint8_t id)
    : View(bounds), link(linked), historyId(id) {
  // Post-processing lets the button see the Down key that the focused input line leaves uncleared.
  options |= ofPostProcess;
  eventMask |= evBroadcast;
}

void InputHistory::Draw(DrawContext& dc) {
  std::uint8_t arrow = GetColor(1);
  std::uint8_t sides = GetColor(2);
  dc.Put(0, 0, U'▐', sides);
  dc.Put(1, 0, U'↓', arrow);
  dc.Put(2, 0, U'▌', sides);
}

void InputHistory::OpenList() {
  Group* o = Owner();
  if (!link || !o) return;
  if (!link->Focus()) return;
  // Done before the list is fetched, so the line's present text comes first in it.
  InputHistoryAdd(historyId, link->Text());
  std::vector<std::string> texts = InputHistoryTexts(historyId);
  if (texts.empty()) return;
  Rect lr = link->GetBounds();
  // For a line at (10,5)-(30,6) and a button whose right bound is 33, r is (9,4)-(34,13): inside
  // the frame remain 7 rows, the first lying over the line itself.
  Rect r(lr.a.x - 1, lr.a.y - 1, GetBounds().b.x + 1, lr.b.y + 7);
  r.Intersect(o->GetExtent());
  if (r.Height() < 3 || r.Width() < 5) return;
  auto window = std::make_unique<InputHistoryWindow>(r, std::move(texts));
  // ExecView takes the window out again but does not delete it, so the choice can still be read.
  if (o->ExecView(window.get()) == cmOK) {
    link->SetText(window->Selection());
    link->SelectAll(true);
    link->DrawView();
  }
}

void InputHistory::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  if (ev.what == evMouseDown) {
    ClearEvent(ev);
    OpenList();
  } else if (ev.what == evKeyDown && ev.key.code == kbDown && link && link->GetState(sfFocused)) {
    ClearEvent(ev);
    OpenList();
  } else if (ev.what == evBroadcast && ev.message.command == cmRecordHistory && link) {
    InputHistoryAdd(historyId, link->Text());
  }
}

Palette InputHistory::GetPalette() const { return kPalette; }

InputHistoryWindow::InputHistoryWindow(const Rect& bounds, std::vector<std::string> texts) : Window(bounds, {}, wnNoNumber) {
  flags = wfClose;
  state_ &= static_cast<std::uint16_t>(~sfShadow);
  Rect inner = GetExtent();
  inner.Grow(-1, -1);
  ScrollBar* bar = StandardScrollBar(true);
  bar->SetParams(0, 0, 0, 1, 1);
  list_ = Insert(std::make_unique<ListBox>(inner, bar));
  list_->NewList(std::move(texts));
  list_->Focus();
}

std::string InputHistoryWindow::Selection() const { return list_->GetText(list_->Focused()); }

void InputHistoryWindow::HandleEvent(Event& ev) {
  // Handled ahead of the base class, so these commands end the modal loop with cmCancel.
  if (ev.what == evCommand && (ev.message.command == cmClose || ev.message.command == cmCancel)) {
    EndModal(cmCancel);
    ClearEvent(ev);
    return;
  }
  Window::HandleEvent(ev);
  if (ev.what == evKeyDown && ev.key.code == kbEsc) {
    EndModal(cmCancel);
    ClearEvent(ev);
  } else if (ev.what == evBroadcast && ev.message.command == cmListItemSelected) {
    EndModal(cmOK);
    ClearEvent(ev);
  } else if (ev.what == evMouseDown && !MouseInView(ev.mouse.where)) {
    EndModal(cmCancel);
    ClearEvent(ev);
  }
}
