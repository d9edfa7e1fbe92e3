#include "platform/editor/editor_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace {

// The cells as text, with selected cells in upper case brackets: "[x]".
std::string Show(const std::vector<ScreenCell>& cells) {
  std::string out;
  for (const ScreenCell& cell : cells) {
    std::string ch = Utf8Encode(cell.ch);
    out += cell.attr == 0x70 ? "[" + ch + "]" : ch;
  }
  return out;
}

}  // namespace

TEST(EditorLayout, KeepsTheCursorInSight) {
  struct Case {
    std::size_t cursorLine, cursorColumn;
    EditorScroll before, after;
  };
  // A view of 20 x 5 on a text of 100 lines of 100 characters.
  static const Case cases[] = {
      {0, 0, {0, 0}, {0, 0}},
      {4, 19, {0, 0}, {0, 0}},
      {5, 0, {0, 0}, {1, 0}},     // one line down
      {50, 0, {0, 0}, {46, 0}},   // a jump: the cursor on the last row
      {3, 0, {10, 0}, {3, 0}},    // above: the cursor on the first row
      {0, 20, {0, 0}, {0, 5}},    // right edge: a quarter of the width
      {0, 2, {0, 30}, {0, 0}},
      {0, 55, {0, 30}, {0, 40}},
  };
  std::string text;
  for (int i = 0; i < 100; ++i) text += std::string(100, 'x') + "\n";
  TextEditor editor;
  editor.SetText(text);
  for (const Case& c : cases) {
    editor.MoveTo(editor.PosAt(c.cursorLine, c.cursorColumn), false);
    EditorScroll got = KeepCursorVisible(editor, c.before, 20, 5);
    EXPECT_EQ(got, c.after) << c.cursorLine << "," << c.cursorColumn;
  }
}

TEST(EditorLayout, LineCellsExpandTabsAndShowTheSelection) {
  TextEditor editor;
  editor.SetText("a\tb─é\nsecond");
  editor.Select(3, 9);  // "─é" and the line end
  EXPECT_EQ(Show(EditorLineCells(editor, 0, 0, 14, 0x07, 0x70)), "a       b[─][é][ ]  ");
  EXPECT_EQ(Show(EditorLineCells(editor, 0, 8, 4, 0x07, 0x70)), "b[─][é][ ]");
  EXPECT_EQ(Show(EditorLineCells(editor, 1, 2, 3, 0x07, 0x70)), "con");
  EXPECT_EQ(Show(EditorLineCells(editor, 7, 0, 3, 0x07, 0x70)), "   ");
}

TEST(EditorLayout, FarIntoALongLine) {
  TextEditor editor;
  editor.SetText(std::string(100000, 'a') + "é─xyz");
  EXPECT_EQ(Show(EditorLineCells(editor, 0, 99998, 6, 0x07, 0x70)), "aaé─xy");
}

TEST(EditorLayout, MouseCellToPosition) {
  TextEditor editor;
  editor.SetText("ab\n\tx\nlast");
  struct Case {
    std::size_t x, y;
    std::size_t pos;
  };
  static const Case cases[] = {{1, 0, 1}, {9, 0, 2}, {3, 1, 3}, {8, 1, 4}, {0, 9, 10}};
  for (const Case& c : cases)
    EXPECT_EQ(EditorPositionAt(editor, {}, c.x, c.y), c.pos) << c.x << "," << c.y;
  EXPECT_EQ(EditorPositionAt(editor, {2, 1}, 0, 0), 7u);
}
