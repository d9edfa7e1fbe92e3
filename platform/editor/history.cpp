/*
 * Keeps recent texts in numbered lists shared by the whole program, and offers one of them in a
 * popup at an input line. The lists live in memory in a static map that HistoryAdd and
 * HistoryItems reach through Histories. A click, or Down in the linked line, leads to Open, which
 * runs the popup modally and copies the choice into the line.
 */
#include "platform/editor/history.h"

#include <algorithm>
#include <map>

#include "platform/editor/file_list_view.h"
#include "platform/terminal/key_codes.h"
#include "platform/views/dialog.h"
#include "platform/views/group.h"
#include "platform/views/input_line.h"

namespace {

constexpr std::size_t kMaxEntries = 20;

std::map<int, std::vector<std::string>>& Histories() {
  static std::map<int, std::vector<std::string>> lists;
  return lists;
}

// Arrow and sides: the dialog's history button entries.
constexpr std::uint8_t kHistoryPalette[] = {22, 23};

}  // namespace

void HistoryAdd(int id, const std::string& text) {
  if (text.empty()) return;
  std::vector<std::string>& list = Histories()[id];
  // Removing before inserting keeps one copy of each text: adding "b" to a, b, c gives b, a, c.
  list.erase(std::remove(list.begin(), list.end(), text), list.end());
  list.insert(list.begin(), text);
  if (list.size() > kMaxEntries) list.resize(kMaxEntries);
}

// An unknown id gets an empty list here, so the reference is always valid.
const std::vector<std::string>& HistoryItems(int id) { return Histories()[id]; }

History::History(const Rect& bounds, InputLine* link, int historyId)
    : View(bounds), link_(link), id_(historyId) {
  // HandleEvent waits for Down while link_ has the focus, so this view must be offered keys meant
  // for another one.
  options |= ofPostProcess;
}

Palette History::GetPalette() const { return kHistoryPalette; }

void History::Record() { HistoryAdd(id_, link_->Text()); }

void History::Draw(DrawContext& dc) {
  dc.Put(0, 0, U'▐', GetColor(2));
  dc.Put(1, 0, U'↓', GetColor(1));
  dc.Put(2, 0, U'▌', GetColor(2));
}

void History::Open() {
  const std::vector<std::string>& items = HistoryItems(id_);
  if (items.empty() || Owner() == nullptr) return;
  // A list under the input line, as wide as the line and the button.
  Rect line = link_->GetBounds();
  // Shows at most 8 entries, plus two rows for the frame: 3 entries give 5 rows, 20 give 10.
  int height = std::min(static_cast<int>(items.size()), 8) + 2;
  Rect bounds(line.a.x - 1, line.a.y, GetBounds().b.x + 1, line.a.y + height);
  Point global = Owner()->MakeGlobal(bounds.a);
  Group* modal = Group::TopModal();
  if (modal == nullptr) return;
  Point local = modal->MakeLocal(global);
  // The bounds were in the owner's coordinates, but the popup runs inside the top modal group, so
  // they are shifted by way of global ones.
  bounds.Move(local.x - bounds.a.x, local.y - bounds.a.y);

  Dialog popup(bounds, {});
  popup.flags = 0;
  auto* list = popup.Insert(std::make_unique<FileListView>(Rect(1, 1, bounds.Width() - 1, height - 1)));
  list->SetItems(items);
  std::string chosen;
  list->onChoose = [&](const std::string& item) {
    chosen = item;
    popup.EndModal(cmOK);
  };
  if (modal->ExecView(&popup) == cmOK && !chosen.empty()) {
    link_->SetText(chosen);
    link_->SelectAll(true);
  }
  // Runs after a cancelled popup too, so the focus returns to the line either way.
  link_->Select();
}

void History::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  if (ev.what == evMouseDown && (ev.mouse.buttons & mbLeftButton)) {
    ClearEvent(ev);
    Open();
  } else if (ev.what == evKeyDown && ev.key.code == kbDown && link_->GetState(sfFocused)) {
    ClearEvent(ev);
    Open();
  }
}
