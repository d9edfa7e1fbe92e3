/*
 * Sizes a message box around its text in dependent steps: the longest title sets the width, the
 * width sets how the two texts wrap, and the rows they leave on the desktop limit how many titles
 * are listed.
 */
#include "shell/window_list_box.h"

#include <algorithm>

#include "platform/utf8.h"
#include "platform/views/application.h"
#include "platform/views/desktop.h"
#include "platform/views/message_box.h"
#include "platform/views/static_text.h"

namespace {

// The usual box is 50 columns wide; the text runs from column 3 to 3
// before the right edge, and from row 2 to 4 rows above the bottom (the
// buttons, then the frame).
constexpr int kLeastWidth = 50;
constexpr int kTextMargin = 5;
constexpr int kRowsBesideText = 6;
constexpr char kIndent[] = "  ";

int WrappedRows(const std::string& text, int width) {
  return text.empty() ? 0 : static_cast<int>(StaticText::Wrap(text, width, nullptr).size());
}

}  // namespace

std::uint16_t WindowListBox(const std::string& before, const std::vector<std::string>& titles,
                            const std::string& after, std::uint16_t options) {
  Application* app = Application::Current();
  // With no desktop no box opens, and TStatApp::Valid takes cmCancel as a refusal to quit.
  if (!app || !app->GetDesktop()) return cmCancel;
  Point desk = app->GetDesktop()->Size();
  int longest = 0;
  for (const std::string& t : titles) longest = std::max(longest, static_cast<int>(Utf8Length(t)));
  // The inner max keeps clamp's bounds in order on desktops under 52 columns; a 60-character title
  // on 80 columns gives 67.
  int width = std::clamp(longest + 2 + kTextMargin, kLeastWidth, std::max(kLeastWidth, desk.x - 2));
  int text = width - kTextMargin;
  int fixed = WrappedRows(before, text) + WrappedRows(after, text);
  int room = std::max(1, desk.y - kRowsBesideText - fixed);
  // The "…" line takes a row itself: with room for 14, 15 titles show 13.
  std::size_t shown = titles.size() <= static_cast<std::size_t>(room) ? titles.size()
                                                                       : static_cast<std::size_t>(room - 1);
  std::string msg = before;
  // Cut to the text width less the indent, so that each title takes the single row counted below.
  for (std::size_t i = 0; i < shown; ++i)
    msg += "\n" + std::string(kIndent) + Utf8Prefix(titles[i], static_cast<std::size_t>(text - 2));
  if (shown < titles.size()) msg += "\n" + std::string(kIndent) + "…";
  if (!after.empty()) msg += "\n" + after;
  int rows = fixed + static_cast<int>(shown) + (shown < titles.size() ? 1 : 0);
  int height = std::min(rows + kRowsBesideText, desk.y);
  Rect r(0, 0, width, height);
  r.Move((desk.x - width) / 2, (desk.y - height) / 2);
  return MessageBoxRect(r, msg, options);
}
