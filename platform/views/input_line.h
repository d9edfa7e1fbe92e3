#pragma once
// A one-line text field of at most maxLen characters, scrolling sideways
// when the text is wider than the view (arrows "◄" "►" show more text).
// Keys: Left/Right, Home/End (with Shift they extend the selection),
// Backspace, Del, Ins (insert/overwrite), Ctrl-Y (clear), typed characters
// (replacing the selection). Mouse: a click places the cursor, a drag
// selects, a double click selects all, the arrows scroll.
//
// The transfer record is RecordSize(maxLen) bytes of NUL-terminated UTF-8.
// Fields with a display of their own (picture masks) override DisplayText,
// DisplayColumn and DataPosAt, and AcceptChar to filter keys.
// Colours: dialog entries 19-21.

#include <string>
#include <string_view>

#include "platform/views/view.h"

class InputLine : public View {
 public:
  InputLine(const Rect& bounds, int maxLen);

  static constexpr std::size_t RecordSize(int maxLen) { return static_cast<std::size_t>(maxLen) * 4 + 1; }

  // The text in UTF-8; while it is the text last given to SetText, the
  // bytes given, so that a name that is not valid UTF-8 (a file's, shown
  // with replacement characters) comes back as it was.
  std::string Text() const;
  // Replaces the text (cut to maxLen), cursor at the end, nothing selected.
  void SetText(std::string_view utf8);
  void SelectAll(bool enable);
  bool HasSelection() const { return selStart != selEnd; }
  int MaxLen() const { return maxLen; }

  std::size_t DataSize() const override { return RecordSize(maxLen); }
  void GetData(void* rec) override;
  // Loads the text and selects all of it.
  void SetData(const void* rec) override;

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  void SetState(std::uint16_t flag, bool enable) override;
  Palette GetPalette() const override;

 protected:
  // What is shown, and at which column of it data position `pos` is.
  virtual std::u32string DisplayText() const { return data; }
  virtual int DisplayColumn(int pos) const { return pos; }
  // The data position for display column `col` (a click).
  virtual int DataPosAt(int col) const;
  // Filters a typed character: returns false to refuse it, or changes it.
  virtual bool AcceptChar(char32_t& ch) { (void)ch; return true; }

  void DeleteSelection();
  // Inserts (or overwrites with) one character at the cursor; false when
  // there is no room.
  bool InsertChar(char32_t ch);
  // Scrolls so the cursor can be seen.
  void MakeCursorVisible();

  std::u32string data;
  int maxLen;
  int curPos = 0;    // data position of the cursor
  int firstPos = 0;  // first display column shown
  int selStart = 0;  // selected data positions [selStart, selEnd)
  int selEnd = 0;

 private:
  void MoveCursor(int to, bool extend);
  int anchor_ = 0;
  std::u32string givenData_;  // the text as SetText left it
  std::string givenBytes_;    // and the bytes it was given
};
