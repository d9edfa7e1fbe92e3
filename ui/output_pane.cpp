/*
 * Shows an OutputBuffer in a scrolling view. Text arriving through Emit or EndReport goes into the
 * buffer first, and Refresh then takes the new line count and width from it, scrolls to the end
 * and redraws, so the pane keeps no copy of the text. Draw reads the lines back at the scroll
 * offset delta_.
 */
#include "ui/output_pane.h"

#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"

OutputPane::OutputPane(const Rect& bounds, ScrollBar* hScrollBar, ScrollBar* vScrollBar, OutputBuffer& text)
    : Scroller(bounds, hScrollBar, vScrollBar), text_(text) {
  options |= ofSelectable | ofFirstClick;
  growMode = gfGrowHiX | gfGrowHiY;
  // The cursor in the top-left corner shows that the pane has the focus
  // (after Tab or a click), as no colour of it changes.
  SetCursor(0, 0);
  ShowCursor();
  Refresh();
}

void OutputPane::Emit(std::string_view text) {
  text_.Write(text);
  Refresh();
}

void OutputPane::EndReport() {
  text_.EndReport();
  Refresh();
}

void OutputPane::Refresh() {
  int lines = static_cast<int>(text_.LineCount());
  SetLimit(static_cast<int>(text_.Widest()), lines);
  ScrollTo(0, std::max(0, lines - size_.y));
  DrawView();
}

void OutputPane::ShowFrom(std::size_t line) {
  ScrollTo(0, static_cast<int>(std::min(line, text_.LineCount())));
  DrawView();
}

void OutputPane::HandleEvent(Event& ev) {
  if (ev.what == evKeyDown && GetState(sfFocused)) {
    const std::uint16_t code = ev.key.code;
    if (code == kbHome || code == (kbCtrl | kbHome)) {
      ScrollTo(0, 0);
      ClearEvent(ev);
      return;
    }
    if (code == kbEnd || code == (kbCtrl | kbEnd)) {
      ScrollTo(0, limit_.y);
      ClearEvent(ev);
      return;
    }
  }
  Scroller::HandleEvent(ev);
  // Comes after Scroller's turn and takes only a key without a code whose character is a space or
  // above; coded keys and control characters stay available to others.
  if (ev.what == evKeyDown && GetState(sfFocused) && ev.key.code == kbNoKey && ev.key.ch >= 0x20) ClearEvent(ev);
}

void OutputPane::Draw(DrawContext& dc) {
  std::uint8_t attr = GetColor(1);
  dc.Fill(0, 0, size_.x, size_.y, U' ', attr);
  for (int y = 0; y < size_.y; ++y) {
    auto line = static_cast<std::size_t>(delta_.y + y);
    if (line >= text_.LineCount()) break;
    // Decoded first so that a column is one code point; cutting the bytes at delta_.x could split
    // a multi-byte character.
    std::u32string chars = Utf8Decode(text_.Line(line));
    for (int x = 0; x < size_.x; ++x) {
      auto col = static_cast<std::size_t>(delta_.x + x);
      if (col >= chars.size()) break;
      dc.Put(x, y, chars[col], attr);
    }
  }
}
