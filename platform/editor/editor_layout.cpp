/*
 * Converts between text positions and the cells of a view, given the scroll offset.
 * KeepCursorVisible picks the offset, EditorLineCells renders one line with it, and
 * EditorPositionAt goes back from a cell to the text. Nothing is stored here; the caller keeps the
 * EditorScroll between calls.
 */
#include "platform/editor/editor_layout.h"

#include <algorithm>

#include "platform/editor/text_search.h"

EditorScroll KeepCursorVisible(const TextEditor& editor, EditorScroll scroll, std::size_t width,
                               std::size_t height) {
  width = std::max<std::size_t>(width, 1);
  height = std::max<std::size_t>(height, 1);
  std::size_t line = editor.Line(editor.Cursor());
  std::size_t column = editor.Column(editor.Cursor());
  if (line < scroll.line) scroll.line = line;
  if (line >= scroll.line + height) scroll.line = line - height + 1;
  std::size_t step = std::max<std::size_t>(width / 4, 1);
  if (column < scroll.column) scroll.column = column > step ? column - step : 0;
  // With width 80 the step is 20: a cursor reaching column 80 from scroll column 0 gives 80 - 80 +
  // 20 = 20, which puts it in cell 60 with room to type on.
  if (column >= scroll.column + width) scroll.column = column - width + step;
  return scroll;
}

std::vector<ScreenCell> EditorLineCells(const TextEditor& editor, std::size_t line,
                                        std::size_t firstColumn, std::size_t width,
                                        std::uint8_t normal, std::uint8_t selected) {
  std::vector<ScreenCell> cells(width, ScreenCell{U' ', normal});
  if (line >= editor.LineCount()) return cells;
  const TextBuffer& buffer = editor.Buffer();
  std::size_t pos = buffer.LineStart(line);
  std::size_t end = buffer.LineEnd(line);
  std::size_t selStart = editor.SelStart(), selEnd = editor.SelEnd();
  // A character takes at least one column and at most four bytes, so no
  // more than this of a long line can be in sight.
  std::size_t visibleEnd = std::min(end, pos + 4 * (firstColumn + width));
  std::string bytes = buffer.Text(pos, visibleEnd);
  std::size_t column = 0;
  for (std::size_t i = 0; i < bytes.size() && column < firstColumn + width;) {
    char32_t c;
    std::size_t len = DecodeAt(bytes, i, &c);
    bool inSelection = pos + i >= selStart && pos + i < selEnd;
    std::uint8_t attr = inSelection ? selected : normal;
    // A tab runs to the next multiple of kTabWidth, counted from the start of the line and not
    // from firstColumn, so alignment holds while scrolled sideways. A tab cut by the left edge
    // still shows its remaining cells.
    std::size_t span = c == '\t' ? TextEditor::kTabWidth - column % TextEditor::kTabWidth : 1;
    // Control characters other than the tab show as a middle dot.
    char32_t shown = c == '\t' ? U' ' : (c < 0x20 || c == 0x7F) ? U'·' : c;
    for (std::size_t k = 0; k < span; ++k, ++column)
      if (column >= firstColumn && column < firstColumn + width)
        cells[column - firstColumn] = ScreenCell{shown, attr};
    i += len;
  }
  // A selected line end shows as one highlighted cell after the text.
  if (end >= selStart && end < selEnd && end < buffer.Size() && column >= firstColumn &&
      column < firstColumn + width)
    cells[column - firstColumn].attr = selected;
  return cells;
}

std::size_t EditorPositionAt(const TextEditor& editor, EditorScroll scroll, std::size_t x,
                             std::size_t y) {
  std::size_t line = scroll.line + y;
  if (line >= editor.LineCount()) return editor.Size();
  return editor.PosAt(line, scroll.column + x);
}
