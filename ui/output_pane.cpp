#include "ui/output_pane.h"

#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"

OutputPane::OutputPane(const Rect& bounds, ScrollBar* hScrollBar, ScrollBar* vScrollBar, OutputBuffer& text)
    : Scroller(bounds, hScrollBar, vScrollBar), text_(text) {
  options |= ofSelectable | ofFirstClick;
  growMode = gfGrowHiX | gfGrowHiY;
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
  Scroller::HandleEvent(ev);
  if (ev.what == evKeyDown && GetState(sfFocused) && ev.key.code == kbNoKey && ev.key.ch >= 0x20) ClearEvent(ev);
}

void OutputPane::Draw(DrawContext& dc) {
  std::uint8_t attr = GetColor(1);
  dc.Fill(0, 0, size_.x, size_.y, U' ', attr);
  for (int y = 0; y < size_.y; ++y) {
    auto line = static_cast<std::size_t>(delta_.y + y);
    if (line >= text_.LineCount()) break;
    std::u32string chars = Utf8Decode(text_.Line(line));
    for (int x = 0; x < size_.x; ++x) {
      auto col = static_cast<std::size_t>(delta_.x + x);
      if (col >= chars.size()) break;
      dc.Put(x, y, chars[col], attr);
    }
  }
}
