/*
 * Shows a text cut into lines that fit the view. Draw asks GetText for the text each time and lays
 * it out again through Wrap, so an override's new text or a new width needs no stored lines
 * updated. Lines below the bottom of the view are left out.
 */
#include "platform/views/static_text.h"

#include "platform/utf8.h"

namespace {
constexpr std::uint8_t kPalette[] = {6};
}

StaticText::StaticText(const Rect& bounds, std::string text) : View(bounds), text_(std::move(text)) {
  eventMask = 0;
  growMode = 0;
}

void StaticText::SetText(std::string text) {
  text_ = std::move(text);
  DrawView();
}

std::vector<std::u32string> StaticText::Wrap(const std::string& text, int width, std::vector<bool>* centred) {
  std::vector<std::u32string> lines;
  if (centred) centred->clear();
  std::u32string all = Utf8Decode(text);
  std::size_t pos = 0;
  width = std::max(1, width);
  while (pos <= all.size()) {
    std::size_t end = all.find(U'\n', pos);
    if (end == std::u32string::npos) end = all.size();
    std::u32string para = all.substr(pos, end - pos);
    if (!para.empty() && para.back() == U'\r') para.pop_back();
    bool centre = !para.empty() && para[0] == U'\x03';
    if (centre) para.erase(0, 1);
    // Word wrap.
    do {
      std::size_t cut = para.size();
      if (static_cast<int>(cut) > width) {
        cut = static_cast<std::size_t>(width);
        // Searching from index width itself lets a word end exactly at the edge: "hello world" in
        // 5 columns finds the space at 5 and gives "hello" and "world". With no space after index
        // 0 the word is cut at the width.
        std::size_t space = para.rfind(U' ', cut);
        if (space != std::u32string::npos && space > 0) cut = space;
      }
      // Reached at least once per paragraph, so an empty one still yields a line: "a\n" gives "a"
      // and an empty line.
      lines.push_back(para.substr(0, cut));
      if (centred) centred->push_back(centre);
      para.erase(0, cut);
      while (!para.empty() && para[0] == U' ') para.erase(0, 1);
    } while (!para.empty());
    if (end == all.size()) break;
    pos = end + 1;
  }
  return lines;
}

void StaticText::Draw(DrawContext& dc) {
  std::uint8_t attr = GetColor(1);
  dc.Fill(0, 0, size_.x, size_.y, U' ', attr);
  std::vector<bool> centred;
  std::vector<std::u32string> lines = Wrap(GetText(), size_.x, &centred);
  for (int y = 0; y < size_.y && y < static_cast<int>(lines.size()); ++y) {
    const std::u32string& line = lines[static_cast<std::size_t>(y)];
    int x = centred[static_cast<std::size_t>(y)] ? (size_.x - static_cast<int>(line.size())) / 2 : 0;
    dc.Text(std::max(0, x), y, line, attr, size_.x);
  }
}

Palette StaticText::GetPalette() const { return kPalette; }
