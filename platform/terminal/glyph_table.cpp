#include "platform/terminal/glyph_table.h"

#include <algorithm>
#include <bit>

namespace {

// A block the terminal lacks, drawn as a space in the swapped colours.
constexpr char32_t kReversed = U'\x01';

// The forms of one character the program draws: on the Linux console; in
// a one-byte set when it lacks the character itself (used where the set
// has that form or it is in the line-drawing set, else the ASCII form);
// in ASCII. 0: no such form.
struct GlyphForms {
  char32_t ch;
  char32_t console;
  char32_t eightBit;
  char32_t ascii;
};

constexpr GlyphForms kForms[] = {
    // Frames: single, then double lines, drawn single where only the
    // line-drawing set has them.
    {U'─', U'─', U'─', U'-'}, {U'│', U'│', U'│', U'|'}, {U'┌', U'┌', U'┌', U'+'}, {U'┐', U'┐', U'┐', U'+'},
    {U'└', U'└', U'└', U'+'}, {U'┘', U'┘', U'┘', U'+'}, {U'├', U'├', U'├', U'+'}, {U'┤', U'┤', U'┤', U'+'},
    {U'┬', U'┬', U'┬', U'+'}, {U'┴', U'┴', U'┴', U'+'}, {U'┼', U'┼', U'┼', U'+'},
    {U'═', U'═', U'─', U'='}, {U'║', U'║', U'│', U'|'}, {U'╔', U'╔', U'┌', U'+'}, {U'╗', U'╗', U'┐', U'+'},
    {U'╚', U'╚', U'└', U'+'}, {U'╝', U'╝', U'┘', U'+'},
    // Shades: the desktop, the scroll bars, the chart's patterned fills.
    {U'░', U'░', U'▒', U'.'}, {U'▒', U'▒', U'▒', U':'}, {U'▓', U'▒', U'▒', U':'},
    // Blocks: button shadows, the banner, the chart's bars and dots.
    {U'█', U'█', kReversed, kReversed}, {U'▀', U'█', kReversed, kReversed}, {U'▄', U'█', kReversed, kReversed},
    {U'▌', U'█', kReversed, kReversed}, {U'▐', U'█', kReversed, kReversed},
    // A quarter of a cell is too little for a whole block: the chart's
    // ragged edge is rounded off.
    {U'▘', U' ', U' ', U' '}, {U'▝', U' ', U' ', U' '}, {U'▖', U' ', U' ', U' '}, {U'▗', U' ', U' ', U' '},
    {U'▚', U'█', kReversed, kReversed}, {U'▞', U'█', kReversed, kReversed}, {U'▛', U'█', kReversed, kReversed},
    {U'▜', U'█', kReversed, kReversed}, {U'▙', U'█', kReversed, kReversed}, {U'▟', U'█', kReversed, kReversed},
    // Marks and arrows: close box and scroll-bar thumb, menus, buttons,
    // input lines, scroll bars, history, zoom box, radio buttons, the
    // editor's control characters.
    {U'■', U'■', 0, U'#'}, {U'►', U'»', U'»', U'>'}, {U'◄', U'«', U'«', U'<'}, {U'▲', U'▲', 0, U'^'},
    {U'▼', U'▼', 0, U'v'}, {U'↑', U'↑', 0, U'^'}, {U'↓', U'↓', 0, U'v'}, {U'↕', U'↓', 0, U'v'},
    {U'•', U'•', U'·', U'*'}, {U'·', U'·', U'·', U'.'},
    // The system menu's title, the mark of the chosen language (not in the
    // console's Latin fonts); arrows, quotes and signs of the texts.
    {U'≡', U'≡', 0, U'='}, {U'√', U'•', 0, U'*'}, {U'←', U'←', 0, U'<'}, {U'→', U'→', 0, U'>'},
    {U'›', U'›', 0, U'>'}, {U'«', U'«', 0, U'<'}, {U'»', U'»', 0, U'>'}, {U'—', U'—', 0, U'-'},
    {U'…', U'…', 0, U'.'}, {U'²', U'²', 0, U'2'}, {U'º', U'º', 0, U'o'},
};

// The VT100 special graphics letters of the line-drawing set.
constexpr struct {
  char32_t ch;
  char letter;
} kLineDrawing[] = {
    {U'─', 'q'}, {U'│', 'x'}, {U'┌', 'l'}, {U'┐', 'k'}, {U'└', 'm'}, {U'┘', 'j'}, {U'├', 't'},
    {U'┤', 'u'}, {U'┬', 'w'}, {U'┴', 'v'}, {U'┼', 'n'}, {U'▒', 'a'}, {U'·', '~'},
};

char LetterOf(char32_t c) {
  for (const auto& d : kLineDrawing)
    if (d.ch == c) return d.letter;
  return 0;
}

const GlyphForms* FormsOf(char32_t c) {
  const auto* it = std::find_if(std::begin(kForms), std::end(kForms), [c](const GlyphForms& f) { return f.ch == c; });
  return it == std::end(kForms) ? nullptr : it;
}

bool IsBraille(char32_t c) { return c >= 0x2800 && c <= 0x28FF; }

// The whole-cell character nearest to a braille cell of the chart, for a
// terminal without braille: a block when its dots fill more than half the
// cell, a line along the row or column that holds them, a dot for a sparse
// or slanted pattern, a space for none.
char32_t BrailleCell(char32_t c) {
  const unsigned dots = static_cast<unsigned>(c - 0x2800);
  // Rows of the dot bits, top to bottom: dots 1 4, 2 5, 3 6, 7 8.
  constexpr unsigned kRow[4] = {0x09, 0x12, 0x24, 0xC0};
  constexpr unsigned kLeft = 0x47, kRight = 0xB8;
  const int count = std::popcount(dots);
  int top = 4, bottom = -1;
  for (int r = 0; r < 4; ++r)
    if (dots & kRow[r]) top = std::min(top, r), bottom = r;
  const int rows = bottom - top + 1;  // the height the dots span
  const bool bothColumns = (dots & kLeft) && (dots & kRight);
  if (count == 0) return U' ';
  if (count > 4) return U'█';
  if (count > 1 && bothColumns && rows <= 2) return U'─';
  if (count > 1 && !bothColumns && rows > 1) return U'│';
  return U'·';
}

}  // namespace

GlyphTable::GlyphTable(const CharacterSet& characters, std::string_view term, bool lineDrawingSet)
    : characters_(characters), lineDrawingSet_(lineDrawingSet) {
  if (characters.IsUtf8())
    kind_ = term.substr(0, 5) == "linux" ? TerminalKind::kLinuxConsole : TerminalKind::kUtf8;
  else
    kind_ = characters.IsAscii() ? TerminalKind::kAscii : TerminalKind::kEightBit;
}

GlyphTable::Form GlyphTable::Find(char32_t c) const {
  if (c < 0x80) return {c, false};
  // Braille dots are the chart's lines and edges: where the terminal has
  // no braille, each cell is drawn whole, as the terminal draws that cell.
  if (IsBraille(c)) return Find(BrailleCell(c));
  const GlyphForms* forms = FormsOf(c);
  char32_t shown = c;
  if (kind_ == TerminalKind::kLinuxConsole) {
    if (forms) shown = forms->console;
  } else if (!characters_.Has(c)) {
    const char32_t near = forms ? forms->eightBit : 0;
    if (near != 0 && (near == kReversed || characters_.Has(near) || (lineDrawingSet_ && LetterOf(near))))
      shown = near;
    else
      shown = forms ? forms->ascii : U'?';
  }
  if (shown == kReversed) return {U' ', true};
  return {shown, false};
}

ScreenCell GlyphTable::Shown(ScreenCell cell) const {
  if (kind_ == TerminalKind::kUtf8 || cell.ch < 0x80) return cell;
  auto it = forms_.find(cell.ch);
  if (it == forms_.end()) it = forms_.emplace(cell.ch, Find(cell.ch)).first;
  cell.ch = it->second.ch;
  if (it->second.reverse) cell.attr = static_cast<std::uint8_t>((cell.attr >> 4) | (cell.attr << 4));
  return cell;
}

char GlyphTable::LineDrawingLetter(char32_t shown) const {
  if (kind_ != TerminalKind::kEightBit && kind_ != TerminalKind::kAscii) return 0;
  if (!lineDrawingSet_ || characters_.Has(shown)) return 0;
  return LetterOf(shown);
}
