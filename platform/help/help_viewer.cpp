/*
 * Keys, wheel and clicks arrive in HandleEvent, which turns them into calls to SelectRef, Follow,
 * Back or ScrollTo. These change the shared state of topic, selected cross-reference and first
 * visible line and column, then end in Changed, which tells the owner and redraws. Draw reads the
 * same state and changes nothing. Lines and columns count characters of the topic, not bytes, so
 * they match the positions stored in the cross-references.
 */
#include "platform/help/help_viewer.h"

#include <algorithm>

#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"

namespace {

// Text, cross-reference, selected cross-reference: the help window's
// entries.
constexpr std::uint8_t kHelpViewerPalette[] = {6, 7, 8};

}  // namespace

HelpViewer::HelpViewer(const Rect& bounds, const HelpTopics& topics, std::size_t topic)
    : View(bounds), topics_(topics), topic_(std::min(topic, topics.Count() - 1)) {
  options |= ofSelectable | ofFirstClick;
  growMode = gfGrowHiX | gfGrowHiY;
  eventMask |= evMouseWheel;
  // -1 stands for no selection, which Follow checks before it uses the index.
  selected_ = topics_.Topic(topic_).refs.empty() ? -1 : 0;
}

Palette HelpViewer::GetPalette() const { return kHelpViewerPalette; }

std::size_t HelpViewer::Width() const {
  std::size_t width = 0;
  for (const std::string& line : topics_.Topic(topic_).lines) width = std::max(width, Utf8Length(line));
  return width;
}

void HelpViewer::Changed() {
  if (onChange) onChange();
  DrawView();
}

// Following from topic 4 to topic 7 leaves 4 on the history. A number out of range changes
// nothing, not even the history.
void HelpViewer::SwitchTo(std::size_t topic) {
  if (topic >= topics_.Count()) return;
  history_.push_back(topic_);
  topic_ = topic;
  top_ = left_ = 0;
  selected_ = topics_.Topic(topic_).refs.empty() ? -1 : 0;
  Changed();
}

// Only the topic number was remembered, so the earlier topic reappears at its top with its first
// cross-reference selected. The topic left is not stored, so there is no way forward again.
void HelpViewer::Back() {
  if (history_.empty()) return;
  topic_ = history_.back();
  history_.pop_back();
  top_ = left_ = 0;
  selected_ = topics_.Topic(topic_).refs.empty() ? -1 : 0;
  Changed();
}

// The line is held to the last line of the topic, or 0 when it is empty; the column is taken as
// given. Callers that want a full last page limit the line themselves.
void HelpViewer::ScrollTo(std::size_t line, std::size_t column) {
  std::size_t lines = topics_.Topic(topic_).lines.size();
  top_ = std::min(line, lines > 0 ? lines - 1 : 0);
  left_ = column;
  Changed();
}

void HelpViewer::SelectRef(int index) {
  const HelpTopic& topic = topics_.Topic(topic_);
  if (topic.refs.empty()) return;
  int count = static_cast<int>(topic.refs.size());
  // Wraps at both ends: with 3 cross-references, index 3 becomes 0 and -1 becomes 2. The added
  // count is needed because % keeps the sign of a negative index.
  selected_ = (index % count + count) % count;
  // Bring it into sight.
  const HelpCrossRef& ref = topic.refs[static_cast<std::size_t>(selected_)];
  std::size_t height = static_cast<std::size_t>(std::max(size_.y, 1));
  std::size_t width = static_cast<std::size_t>(std::max(size_.x, 1));
  if (ref.line < top_) top_ = ref.line;
  if (ref.line >= top_ + height) top_ = ref.line - height + 1;
  if (ref.column < left_) left_ = ref.column;
  // Column 70, length 10 and width 60 give left column 20. A cross-reference wider than the view
  // starts at the left edge instead, so its beginning is seen.
  if (ref.column + ref.length > left_ + width)
    left_ = ref.column + std::min(ref.length, width) - width;
  Changed();
}

void HelpViewer::Follow() {
  const HelpTopic& topic = topics_.Topic(topic_);
  if (selected_ < 0 || static_cast<std::size_t>(selected_) >= topic.refs.size()) return;
  SwitchTo(topic.refs[static_cast<std::size_t>(selected_)].topic);
}

void HelpViewer::Draw(DrawContext& dc) {
  const HelpTopic& topic = topics_.Topic(topic_);
  // The numbers pick from this view's palette, whose 6, 7 and 8 are in turn entries of the
  // window's palette: 133, 134 and 135 there.
  std::uint8_t normal = GetColor(1), keyword = GetColor(2), selected = GetColor(3);
  for (int y = 0; y < size_.y; ++y) {
    dc.Fill(0, y, size_.x, 1, U' ', normal);
    std::size_t line = top_ + static_cast<std::size_t>(y);
    if (line >= topic.lines.size()) continue;
    std::u32string text = Utf8Decode(topic.lines[line]);
    // substr throws when its start lies past the end, so a line shorter than the left column stays
    // blank.
    if (left_ < text.size())
      dc.Text(0, y, std::u32string_view(text).substr(left_), normal, size_.x);
    for (std::size_t r = 0; r < topic.refs.size(); ++r) {
      const HelpCrossRef& ref = topic.refs[r];
      if (ref.line != line) continue;
      int x = static_cast<int>(ref.column) - static_cast<int>(left_);
      dc.Recolour(x, y, static_cast<int>(ref.length),
                  1, static_cast<int>(r) == selected_ ? selected : keyword);
    }
  }
}

void HelpViewer::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  const HelpTopic& topic = topics_.Topic(topic_);
  std::size_t page = static_cast<std::size_t>(std::max(size_.y - 1, 1));
  // 50 lines in 20 rows give 30, the top line that puts the last line on the bottom row. Comparing
  // first keeps the unsigned subtraction from wrapping in a short topic.
  std::size_t lastTop = topic.lines.size() > static_cast<std::size_t>(size_.y)
                            ? topic.lines.size() - static_cast<std::size_t>(size_.y)
                            : 0;
  if (ev.what == evKeyDown) {
    switch (ev.key.code) {
      case kbTab: SelectRef(selected_ + 1); break;
      case kbShiftTab: SelectRef(selected_ - 1); break;
      case kbEnter: Follow(); break;
      case kbBack:
      case kbAlt | kbF1: Back(); break;
      case kbUp: ScrollTo(top_ > 0 ? top_ - 1 : 0, left_); break;
      case kbDown: ScrollTo(std::min(top_ + 1, lastTop), left_); break;
      case kbPgUp: ScrollTo(top_ > page ? top_ - page : 0, left_); break;
      case kbPgDn: ScrollTo(std::min(top_ + page, lastTop), left_); break;
      case kbCtrl | kbHome:
      case kbCtrl | kbPgUp: ScrollTo(0, 0); break;
      case kbCtrl | kbEnd:
      case kbCtrl | kbPgDn: ScrollTo(lastTop, 0); break;
      case kbLeft: ScrollTo(top_, left_ > 0 ? left_ - 1 : 0); break;
      case kbRight: ScrollTo(top_, std::min(left_ + 1, Width())); break;
      case kbHome: ScrollTo(top_, 0); break;
      // Other keys stay uncleared, so that another view can still use them.
      default: return;
    }
    ClearEvent(ev);
  } else if (ev.what == evMouseWheel) {
    ScrollTo(ev.mouse.wheel > 0 ? (top_ > 3 ? top_ - 3 : 0) : std::min(top_ + 3, lastTop), left_);
    ClearEvent(ev);
  } else if (ev.what == evMouseDown && (ev.mouse.buttons & mbLeftButton)) {
    Point local = MakeLocal(ev.mouse.where);
    std::size_t line = top_ + static_cast<std::size_t>(std::max(local.y, 0));
    std::size_t column = left_ + static_cast<std::size_t>(std::max(local.x, 0));
    for (std::size_t r = 0; r < topic.refs.size(); ++r) {
      const HelpCrossRef& ref = topic.refs[r];
      if (ref.line == line && column >= ref.column && column < ref.column + ref.length) {
        // Set first, since Follow goes by selected_. The loop must then end, because `topic` still
        // refers to the topic just left.
        selected_ = static_cast<int>(r);
        Follow();
        break;
      }
    }
    ClearEvent(ev);
  }
}
