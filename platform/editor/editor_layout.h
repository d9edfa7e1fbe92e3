#pragma once
// Placing an editor's text on a rectangle of cells: which part of the text
// a view of a given size shows so that the cursor stays in sight, the cells
// of one shown line (tabs expanded, the selection highlighted), and the
// text position under a cell, for the mouse.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/editor/text_editor.h"
#include "platform/terminal/screen_cell.h"

// The first line and the first column shown.
struct EditorScroll {
  std::size_t line = 0;
  std::size_t column = 0;
  bool operator==(const EditorScroll&) const = default;
};

// Scrolls as little as possible to bring the cursor into a view of
// `width` x `height` cells (both at least 1); horizontal scrolling jumps by
// a quarter of the width so typing at the edge does not scroll every key.
EditorScroll KeepCursorVisible(const TextEditor& editor, EditorScroll scroll, std::size_t width,
                               std::size_t height);

// `width` cells of line `line` from column `scroll.column`: text in
// `normal`, selected text in `selected`, past the end of the line spaces in
// `normal`. A line past the end of the text is all spaces.
std::vector<ScreenCell> EditorLineCells(const TextEditor& editor, std::size_t line,
                                        std::size_t firstColumn, std::size_t width,
                                        std::uint8_t normal, std::uint8_t selected);

// The text position shown at cell (x, y) of the view, for a mouse click: the
// nearest character start on that line, or the end of the text below it.
std::size_t EditorPositionAt(const TextEditor& editor, EditorScroll scroll, std::size_t x,
                             std::size_t y);
