/*
 * Joins a HelpViewer and a vertical scroll bar so that each follows the other. The viewer reports
 * changes through onChange, and Follow copies its position to the bar; a move of the bar comes
 * back as a broadcast, which HandleEvent turns into ScrollTo. Printing and Esc are dealt with
 * before the base window sees the event.
 */
#include "platform/help/help_window.h"

#include "platform/terminal/key_codes.h"
#include "platform/views/scroll_bar.h"

namespace {

// The help viewer's block of the application palette: frame passive,
// active, icons, scroll bar page, arrows, text, cross-reference, selected
// cross-reference.
constexpr std::uint8_t kHelpWindowPalette[] = {128, 129, 130, 131, 132, 133, 134, 135};

}  // namespace

HelpWindow::HelpWindow(const Rect& bounds, std::string windowTitle, const HelpTopics& topics,
                       std::size_t topic, PrintTopic print)
    : Window(bounds, std::move(windowTitle)), topics_(topics), print_(std::move(print)) {
  options |= ofCentered;
  helpCtx = hcNoContext;
  vScroll_ = StandardScrollBar(true);
  Rect inside = GetExtent();
  inside.Grow(-1, -1);
  viewer_ = Insert(std::make_unique<HelpViewer>(inside, topics, topic));
  viewer_->onChange = [this] { Follow(); };
  viewer_->Select();
  // The viewer was built before onChange was set, so the bar gets its first values here.
  Follow();
}

Palette HelpWindow::GetPalette() const { return kHelpWindowPalette; }

void HelpWindow::Follow() {
  const HelpTopic& topic = topics_.Topic(viewer_->CurrentTopic());
  int lines = static_cast<int>(topic.lines.size());
  int height = viewer_->Size().y;
  // 50 lines in 20 rows give a largest value of 30 and a page step of 19; a topic that fits gives
  // 0.
  vScroll_->SetParams(static_cast<int>(viewer_->TopLine()), 0, std::max(lines - height, 0),
                      std::max(height - 1, 1), 1);
}

void HelpWindow::HandleEvent(Event& ev) {
  bool print = (ev.what == evKeyDown && ev.key.code == kbF5) ||
               (ev.what == evCommand && ev.message.command == cmPrintResults);
  if (print) {
    // Without a print function the key or command is still used up.
    if (print_) print_(topics_.Topic(viewer_->CurrentTopic()));
    ClearEvent(ev);
    return;
  }
  if (ev.what == evKeyDown && ev.key.code == kbEsc) {
    EndModal(cmCancel);
    ClearEvent(ev);
    return;
  }
  Window::HandleEvent(ev);
  // The pointer comparison keeps out broadcasts from other scroll bars.
  if (ev.what == evBroadcast && ev.message.command == cmScrollBarChanged &&
      ev.message.infoPtr == vScroll_) {
    viewer_->ScrollTo(static_cast<std::size_t>(vScroll_->Value()), 0);
    ClearEvent(ev);
  }
}
