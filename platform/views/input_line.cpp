/*
 * Keeps an editable line of text as code points and turns keys, pasted text and mouse events into
 * changes of it. Cursor and selection are data positions while the scroll offset is a display
 * column; DisplayColumn and DataPosAt convert between them, so a subclass may show more than it
 * stores. A key that edits changes the data, lets MoveCursor set cursor, selection and anchor
 * together, and reaches the common end of HandleEvent, which scrolls, redraws and clears the
 * event.
 */
#include "platform/views/input_line.h"

#include <cstring>

#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"

namespace {
constexpr std::uint8_t kPalette[] = {19, 19, 20, 21};
}

// A negative maximum becomes 0, which keeps DataSize at 1 or more. The cursor starts in column 1
// because column 0 is kept for the left arrow.
InputLine::InputLine(const Rect& bounds, int maxLength) : View(bounds), maxLen(std::max(0, maxLength)) {
  options |= ofSelectable | ofFirstClick;
  state_ |= sfCursorVis;
  SetCursor(1, 0);
}

// The test compares contents, so typing a character and deleting it again brings the given bytes
// back.
std::string InputLine::Text() const { return data == givenData_ ? givenBytes_ : Utf8Encode(data); }

void InputLine::SetText(std::string_view utf8) {
  data = Utf8Decode(utf8);
  // Measured before the cut: a shortened text no longer matches the bytes given, so they are
  // encoded anew from what is left.
  const bool whole = static_cast<int>(data.size()) <= maxLen;
  if (!whole) data.resize(static_cast<std::size_t>(maxLen));
  givenData_ = data;
  givenBytes_ = whole ? std::string(utf8) : Utf8Encode(data);
  curPos = static_cast<int>(data.size());
  selStart = selEnd = anchor_ = curPos;
  firstPos = 0;
  MakeCursorVisible();
}

// The anchor goes to 0 in both cases, so Shift-Left after selecting all of 5 characters leaves [0,
// 4) selected.
void InputLine::SelectAll(bool enable) {
  selStart = 0;
  selEnd = enable ? static_cast<int>(data.size()) : 0;
  curPos = selEnd;
  anchor_ = 0;
  firstPos = 0;
  MakeCursorVisible();
}

void InputLine::GetData(void* rec) {
  std::string s = Text();
  // One byte is held back for the NUL: with maxLen 10 the record has 41 bytes and at most 40 are
  // copied.
  std::size_t n = std::min(s.size(), DataSize() - 1);
  std::memcpy(rec, s.data(), n);
  static_cast<char*>(rec)[n] = '\0';
}

void InputLine::SetData(const void* rec) {
  const char* p = static_cast<const char*>(rec);
  SetText(std::string_view(p, strnlen(p, DataSize() - 1)));
  SelectAll(true);
}

// Gives the first position shown at or after the column, so a column left of the text gives 0 and
// one past its end gives the text's length.
int InputLine::DataPosAt(int col) const {
  for (int pos = 0; pos <= static_cast<int>(data.size()); ++pos)
    if (DisplayColumn(pos) >= col) return pos;
  return static_cast<int>(data.size());
}

void InputLine::MakeCursorVisible() {
  int width = std::max(1, size_.x - 2);
  int col = DisplayColumn(curPos);
  int shown = static_cast<int>(DisplayText().size());
  // A text exactly as wide as the line is shown whole, the cursor after it
  // resting in the right margin (no arrow is drawn there then): scrolling
  // by one would hide the first character of a full field.
  bool fillsTheLine = col == width && shown == width;
  if (col < firstPos) firstPos = col;
  // With 10 columns of room, a 12-character text and the cursor at column 10, firstPos goes from 0
  // to 1 and the cursor lands in the last text cell.
  if (col - firstPos >= width && !fillsTheLine) firstPos = col - width + 1;
  // Text that has become shorter pulls the view back; col + 1 leaves room for a cursor after the
  // last character.
  firstPos = std::clamp(firstPos, 0, std::max(0, std::max(shown, col + 1) - width));
  SetCursor(col - firstPos + 1, 0);
}

void InputLine::Draw(DrawContext& dc) {
  std::uint8_t attr = GetColor(GetState(sfFocused) ? 2 : 1);
  std::uint8_t selected = GetColor(3);
  std::uint8_t arrows = GetColor(4);
  dc.Fill(0, 0, size_.x, size_.y, U' ', attr);
  std::u32string shown = DisplayText();
  int width = std::max(0, size_.x - 2);
  int selA = DisplayColumn(selStart), selB = DisplayColumn(selEnd);
  for (int i = 0; i < width; ++i) {
    int col = firstPos + i;
    if (col >= static_cast<int>(shown.size())) break;
    bool sel = GetState(sfFocused) && col >= selA && col < selB;
    dc.Put(1 + i, 0, shown[static_cast<std::size_t>(col)], sel ? selected : attr);
  }
  if (firstPos > 0) dc.Put(0, 0, U'◄', arrows);
  if (static_cast<int>(shown.size()) - firstPos > width) dc.Put(size_.x - 1, 0, U'►', arrows);
}

void InputLine::DeleteSelection() {
  if (selStart == selEnd) return;
  data.erase(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selEnd - selStart));
  curPos = selStart;
  selEnd = selStart;
  anchor_ = curPos;
}

// Overwriting needs a character under the cursor; at the end of the text it inserts instead, and
// then the limit applies. Only curPos moves, so the caller must bring selection and anchor along
// with MoveCursor.
bool InputLine::InsertChar(char32_t ch) {
  if (GetState(sfCursorIns) && curPos < static_cast<int>(data.size())) {
    data[static_cast<std::size_t>(curPos)] = ch;
  } else {
    if (static_cast<int>(data.size()) >= maxLen) return false;
    data.insert(data.begin() + curPos, ch);
  }
  ++curPos;
  return true;
}

void InputLine::MoveCursor(int to, bool extend) {
  to = std::clamp(to, 0, static_cast<int>(data.size()));
  if (!extend) {
    anchor_ = to;
    selStart = selEnd = to;
  } else {
    // With the anchor at 5, going to 2 selects [2, 5) and going on to 7 selects [5, 7). Start
    // stays at or before end, which DeleteSelection relies on.
    selStart = std::min(anchor_, to);
    selEnd = std::max(anchor_, to);
  }
  curPos = to;
}

void InputLine::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  if (ev.what == evMouseDown && GetState(sfSelected)) {
    Point p = MakeLocal(ev.mouse.where);
    int width = std::max(1, size_.x - 2);
    if (p.x == 0 && firstPos > 0) {  // left arrow: scroll while held
      do {
        if (firstPos > 0) --firstPos;
        DrawView();
      } while (MouseEvent(ev, evMouseAuto) && MakeLocal(ev.mouse.where).x == 0);
    } else if (p.x == size_.x - 1 && static_cast<int>(DisplayText().size()) - firstPos > width) {
      do {
        if (static_cast<int>(DisplayText().size()) - firstPos > width) ++firstPos;
        DrawView();
      } while (MouseEvent(ev, evMouseAuto) && MakeLocal(ev.mouse.where).x == size_.x - 1);
    } else if (ev.mouse.doubleClick) {
      SelectAll(true);
    } else {
      MoveCursor(DataPosAt(firstPos + p.x - 1), false);
      while (MouseEvent(ev, evMouseMove | evMouseAuto)) {
        Point q = MakeLocal(ev.mouse.where);
        if (q.x < 1 && firstPos > 0) --firstPos;
        if (q.x > width && static_cast<int>(DisplayText().size()) - firstPos > width) ++firstPos;
        MoveCursor(DataPosAt(firstPos + q.x - 1), true);
        MakeCursorVisible();
      }
    }
    MakeCursorVisible();
    ClearEvent(ev);
    return;
  }
  if (ev.what != evKeyDown || !GetState(sfSelected)) return;
  std::uint16_t code = ev.key.code;
  bool shift = (code & kbShift) != 0;
  std::uint16_t base = code & static_cast<std::uint16_t>(~kbShift);
  int len = static_cast<int>(data.size());
  switch (base) {
    case kbLeft: MoveCursor(curPos - 1, shift); break;
    case kbRight: MoveCursor(curPos + 1, shift); break;
    case kbHome: MoveCursor(0, shift); break;
    case kbEnd: MoveCursor(len, shift); break;
    case kbBack:
      if (shift) return;
      if (HasSelection()) DeleteSelection();
      else if (curPos > 0) {
        data.erase(static_cast<std::size_t>(curPos - 1), 1);
        MoveCursor(curPos - 1, false);
      }
      break;
    case kbDel:
      if (shift) return;  // Shift-Del is the editor's cut
      if (HasSelection()) DeleteSelection();
      else if (curPos < len) data.erase(static_cast<std::size_t>(curPos), 1);
      MoveCursor(curPos, false);
      break;
    case kbIns:
      if (shift) return;
      SetState(sfCursorIns, !GetState(sfCursorIns));
      break;
    default:
      if (code == kbCtrlY) {
        data.clear();
        MoveCursor(0, false);
        firstPos = 0;
        break;
      }
      if (code == kbPaste && ev.paste) {
        // The first line of pasted text, each character typed in turn through
        // HandleEvent, so that a field's own rules (a mask, digits only) hold.
        const std::shared_ptr<const std::string> text = ev.paste;
        // The shared pointer copied above keeps the text alive after the event is cleared.
        ClearEvent(ev);
        for (char32_t ch : Utf8Decode(std::string_view(*text).substr(0, text->find('\n')))) {
          // Drops control characters, such as the carriage return before a line feed.
          if (ch < 0x20) continue;
          Event typed = Event::Char(ch);
          HandleEvent(typed);
        }
        return;
      }
      if (code == kbNoKey && ev.key.ch >= 0x20) {
        char32_t ch = ev.key.ch;
        if (!AcceptChar(ch)) {  // refused quietly
          ClearEvent(ev);
          return;
        }
        // Deleting first makes room, so a full field whose text is selected still takes the
        // character. With nothing selected, a full field in insert mode stays as it is and the key
        // is used up.
        if (HasSelection()) DeleteSelection();
        InsertChar(ch);
        MoveCursor(curPos, false);
        break;
      }
      return;  // not ours
  }
  MakeCursorVisible();
  DrawView();
  ClearEvent(ev);
}

void InputLine::SetState(std::uint16_t flag, bool enable) {
  View::SetState(flag, enable);
  // Coming back to a field selects its text, so typing replaces it.
  if ((flag & sfSelected) && enable) SelectAll(true);
}

Palette InputLine::GetPalette() const { return kPalette; }
