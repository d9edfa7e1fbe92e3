/*
 * Assembles a window from an editor, two scroll bars and a position indicator, and keeps them in
 * step in both directions. A change in the editor calls onChange, and Follow copies its state to
 * the bars and the indicator. A moved bar sends a broadcast, which HandleEvent turns into
 * ScrollTo, and that calls onChange in turn.
 */
#include "platform/editor/editor_window.h"

#include <filesystem>

#include "platform/views/scroll_bar.h"

namespace {

// The window frame's passive and active colours.
constexpr std::uint8_t kIndicatorPalette[] = {1, 2};

}  // namespace

EditorIndicator::EditorIndicator(const Rect& bounds) : View(bounds) {
  growMode = gfGrowLoY | gfGrowHiY;
}

Palette EditorIndicator::GetPalette() const { return kIndicatorPalette; }

void EditorIndicator::Show(std::size_t line, std::size_t column, bool modified) {
  // Follow calls this after every editor change, so an unchanged display is not drawn again.
  if (line == line_ && column == column_ && modified == modified_) return;
  line_ = line;
  column_ = column;
  modified_ = modified;
  DrawView();
}

void EditorIndicator::Draw(DrawContext& dc) {
  // Drawn over the bottom frame row, in the frame's line style.
  bool active = Owner() != nullptr && Owner()->GetState(sfActive);
  std::uint8_t attr = GetColor(active ? 2 : 1);
  dc.Fill(0, 0, size_.x, 1, active ? U'═' : U'─', attr);
  std::string text = std::string(modified_ ? "*" : " ") + " " + std::to_string(line_ + 1) + ":" +
                     std::to_string(column_ + 1) + " ";
  dc.Text(0, 0, text, attr, size_.x);
}

EditorWindow::EditorWindow(const Rect& bounds, int windowNumber, bool undoEnabled, int editorTop)
    : Window(bounds, {}, windowNumber) {
  options |= ofTopSelect;
  vScroll_ = StandardScrollBar(true);
  hScroll_ = StandardScrollBar(false);
  // The indicator takes the left part of the bottom frame row, the
  // horizontal scroll bar starts after it.
  indicator_ = Insert(std::make_unique<EditorIndicator>(
      Rect(2, size_.y - 1, 16, size_.y)));
  Rect hBounds = hScroll_->GetBounds();
  hBounds.a.x = 18;
  hScroll_->Locate(hBounds);
  Rect inside = GetExtent();
  // Leaves the frame free. In an 80 by 25 window with editorTop 1, the interior runs from (1, 1)
  // to (79, 24) and the editor starts at row 2, which makes it 78 by 22 cells.
  inside.Grow(-1, -1);
  inside.a.y += editorTop;
  editor_ = Insert(std::make_unique<EditorView>(inside, undoEnabled));
  // Set only once the bars and the indicator exist, because Follow uses all of them.
  editor_->onChange = [this] { Follow(); };
  editor_->Select();
  // Shows the starting state without waiting for a first change.
  Follow();
}

void EditorWindow::Follow() {
  TextEditor& editor = editor_->Editor();
  EditorScroll scroll = editor_->Scroll();
  int lines = static_cast<int>(editor.LineCount());
  int height = editor_->Size().y, width = editor_->Size().x;
  // The maximum is the offset that puts the last line on the bottom row: 100 lines in 20 rows give
  // 80, with a page of 19. A text shorter than the view gives 0.
  vScroll_->SetParams(static_cast<int>(scroll.line), 0, std::max(lines - height, 0),
                      std::max(height - 1, 1), 1);
  // The horizontal range is fixed and does not depend on the longest line; a page is half the
  // width.
  hScroll_->SetParams(static_cast<int>(scroll.column), 0, 255, std::max(width / 2, 1), 1);
  std::size_t cursor = editor.Cursor();
  indicator_->Show(editor.Line(cursor), editor.Column(cursor), editor.Modified());
}

std::string EditorWindow::GetTitle(int maxWidth) const {
  (void)maxWidth;
  if (editor_->IsClipboard()) return "Presse-papier";
  const std::string& name = editor_->Document().FileName();
  if (name.empty()) return "?.?";
  return std::filesystem::path(name).filename().string();
}

void EditorWindow::Close() {
  if (editor_->IsClipboard()) {
    // Hiding keeps the editor alive, so the other editors can still copy into it and paste from
    // it.
    Hide();
    return;
  }
  Window::Close();
}

void EditorWindow::HandleEvent(Event& ev) {
  // Save as may give the text a new name: the frame shows it.
  bool renaming = ev.what == evCommand && ev.message.command == cmSaveAs;
  Window::HandleEvent(ev);
  // Drawn after the base class has passed the command on, when the document already has its new
  // name. The test was made beforehand because handling clears the event.
  if (renaming) DrawView();
  if (ev.what == evBroadcast && ev.message.command == cmScrollBarChanged) {
    // The sender is checked so that other scroll bars' broadcasts are ignored. Both values are
    // passed, so moving one bar keeps the other direction at its bar's value.
    if (ev.message.infoPtr == vScroll_ || ev.message.infoPtr == hScroll_) {
      editor_->ScrollTo(static_cast<std::size_t>(vScroll_->Value()),
                        static_cast<std::size_t>(hScroll_->Value()));
      ClearEvent(ev);
    }
  }
}
