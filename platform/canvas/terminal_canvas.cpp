#include "platform/canvas/terminal_canvas.h"

#include <algorithm>
#include <bit>

#include "platform/canvas/pixel_raster.h"
#include "platform/utf8.h"

namespace {

// Braille dot bits by position in the cell: column 0 holds dots 1, 2, 3, 7
// and column 1 dots 4, 5, 6, 8 of the braille cell, top to bottom.
constexpr std::uint8_t kDotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// The four quarters of a cell as dot masks.
constexpr std::uint8_t kUpperLeft = 0x03, kUpperRight = 0x18, kLowerLeft = 0x44, kLowerRight = 0xA0;

// Block characters by the quarters they fill: bit 0 upper left, 1 upper
// right, 2 lower left, 3 lower right.
constexpr char32_t kQuarterBlocks[16] = {
    U' ', U'▘', U'▝', U'▀', U'▖', U'▌', U'▞', U'▛', U'▗', U'▚', U'▐', U'▜', U'▄', U'▙', U'▟', U'█',
};

// A block character when the dots fill whole quarters, else braille.
char32_t DotsCharacter(std::uint8_t dots) {
  int quarters = 0;
  const std::uint8_t masks[4] = {kUpperLeft, kUpperRight, kLowerLeft, kLowerRight};
  for (int q = 0; q < 4; ++q) {
    const std::uint8_t part = dots & masks[q];
    if (part == masks[q]) {
      quarters |= 1 << q;
    } else if (part != 0) {
      return static_cast<char32_t>(0x2800 + dots);
    }
  }
  return kQuarterBlocks[quarters];
}

// The quarters of the cell that hold any of the dots, as a dot mask.
std::uint8_t WholeQuarters(std::uint8_t dots) {
  std::uint8_t out = 0;
  for (const std::uint8_t quarter : {kUpperLeft, kUpperRight, kLowerLeft, kLowerRight})
    if (dots & quarter) out |= quarter;
  return out;
}

// The shade block standing for a patterned fill of a whole cell.
char32_t ShadeCharacter(FillPattern pattern) {
  switch (pattern) {
    case FillPattern::FineRising:
    case FillPattern::FineFalling:
    case FillPattern::SparseDots:
    case FillPattern::CloseDots:
      return U'░';
    default:
      return U'▒';
  }
}

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

TerminalCanvas::TerminalCanvas(int columns, int rows, int colorCount)
    : Canvas(std::max(columns, 1) * kCellWidth, std::max(rows, 1) * kCellHeight, colorCount),
      columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      cells_(static_cast<std::size_t>(columns_ * rows_)) {}

int TerminalCanvas::TextWidth(std::string_view text) const {
  return static_cast<int>(Utf8Length(text)) *
         (State().direction == TextDirection::Horizontal ? kCellWidth : kCellHeight);
}

int TerminalCanvas::TextHeight(std::string_view) const {
  return State().direction == TextDirection::Horizontal ? kCellHeight : kCellWidth;
}

CanvasRect TerminalCanvas::ClipRect() const {
  return State().clip ? State().viewport : CanvasRect{0, 0, MaxX(), MaxY()};
}

void TerminalCanvas::PaintDot(int x, int y, int color) {
  Cell& cell = CellAt(x / kCellWidth, y / kCellHeight);
  const std::uint8_t bit = kDotBit[y % kCellHeight][x % kCellWidth];
  if (cell.text) return;
  if (cell.glyph != 0) {
    cell.glyph = 0;
    cell.dots = 0;
  }
  if (color == cell.base) {
    cell.dots &= static_cast<std::uint8_t>(~bit);
    return;
  }
  cell.ink = static_cast<std::uint8_t>(color);
  cell.dots |= bit;
  if (cell.dots == 0xFF) {
    cell.base = cell.ink;
    cell.dots = 0;
  }
}

void TerminalCanvas::DoClear(const CanvasRect& area, int color) {
  std::vector<std::uint8_t> coverage(cells_.size());
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x) MarkDot(coverage, x, y);
  FillCoverage(coverage, FillPattern::Solid, color);
}

void TerminalCanvas::DoLine(CanvasPoint from, CanvasPoint to) {
  const CanvasState& s = State();
  const CanvasRect clip = ClipRect();
  const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
  const int spread = s.thickness == LineThickness::Thick ? 1 : 0;
  int step = 0;
  if (!ClipLine(from, to, Grown(clip, spread))) return;
  RasterLine(from, to, [&](int x, int y) {
    const bool on = s.lineStyle == LineStyle::Solid || step++ % 2 == 0;
    if (!on) return;
    for (int d = -spread; d <= spread; ++d) {
      const int px = steep ? x + d : x;
      const int py = steep ? y : y + d;
      if (clip.Contains(px, py)) PaintDot(px, py, s.color);
    }
  });
}

void TerminalCanvas::MarkDot(std::vector<std::uint8_t>& coverage, int x, int y) const {
  if (!ClipRect().Contains(x, y)) return;
  coverage[static_cast<std::size_t>((y / kCellHeight) * columns_ + x / kCellWidth)] |=
      kDotBit[y % kCellHeight][x % kCellWidth];
}

void TerminalCanvas::FillCoverage(const std::vector<std::uint8_t>& coverage, FillPattern pattern, int color) {
  const CanvasState& s = State();
  const bool solid = pattern == FillPattern::Solid;
  const bool empty = pattern == FillPattern::Empty;
  // A patterned fill is drawn in shade blocks only: every cell it covers by
  // half or more, or, for a shape narrower than that everywhere, every cell
  // it touches, so that it neither vanishes nor leaves stray dots.
  bool any_half = false;
  for (const std::uint8_t covered : coverage) any_half = any_half || std::popcount(covered) >= 4;
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      std::uint8_t covered = coverage[static_cast<std::size_t>(row * columns_ + column)];
      if (covered == 0) continue;
      // Solid fills round out to quarters, drawn in block characters.
      Cell& cell = CellAt(column, row);
      if (solid) covered = WholeQuarters(covered);
      else if (std::popcount(covered) >= 4 || (!any_half && !cell.text)) covered = 0xFF;
      else continue;
      if (covered == 0xFF) {
        cell.dots = 0;
        cell.glyph = 0;
        cell.text = false;
        cell.base = static_cast<std::uint8_t>(solid ? color : s.background);
        if (!solid && !empty) {
          cell.glyph = ShadeCharacter(pattern);
          cell.ink = static_cast<std::uint8_t>(color);
        }
        continue;
      }
      for (int dy = 0; dy < kCellHeight; ++dy)
        for (int dx = 0; dx < kCellWidth; ++dx) {
          if ((covered & kDotBit[dy][dx]) == 0) continue;
          const int x = column * kCellWidth + dx, y = row * kCellHeight + dy;
          PaintDot(x, y, FillPatternBit(pattern, x, y) ? color : s.background);
        }
    }
}

void TerminalCanvas::DoBar(const CanvasRect& bar) {
  const CanvasRect clip = ClipRect();
  const CanvasRect r{std::max(bar.x1, clip.x1), std::max(bar.y1, clip.y1), std::min(bar.x2, clip.x2),
                     std::min(bar.y2, clip.y2)};
  if (r.x1 > r.x2 || r.y1 > r.y2) return;
  std::vector<std::uint8_t> coverage(cells_.size());
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) MarkDot(coverage, x, y);
  FillCoverage(coverage, State().fillPattern, State().fillColor);
}

void TerminalCanvas::DoFillPolygon(std::span<const CanvasPoint> points) {
  const std::vector<CanvasPoint> visible = ClipPolygon(points, ClipRect());
  if (visible.size() < 3) return;
  std::vector<std::uint8_t> coverage(cells_.size());
  RasterPolygon(visible, [&](int x, int y) { MarkDot(coverage, x, y); });
  FillCoverage(coverage, State().fillPattern, State().fillColor);
}

void TerminalCanvas::DoText(CanvasPoint anchor, std::string_view text) {
  const CanvasState& s = State();
  const std::u32string chars = Utf8Decode(text);
  const bool vertical = s.direction == TextDirection::Vertical;
  const int count = static_cast<int>(chars.size());
  const int w = vertical ? kCellWidth : count * kCellWidth;
  const int h = vertical ? count * kCellHeight : kCellHeight;
  int left = anchor.x, top = anchor.y;
  if (s.hAlign == HorizontalAlign::Center) left -= w / 2;
  if (s.hAlign == HorizontalAlign::Right) left -= w - 1;
  if (s.vAlign == VerticalAlign::Center) top -= h / 2;
  if (s.vAlign == VerticalAlign::Bottom) top -= h - 1;
  // The nearest cell to the text's top-left pixel.
  int column = FloorDiv(left + kCellWidth / 2, kCellWidth);
  int row = FloorDiv(top + kCellHeight / 2, kCellHeight);
  const CanvasRect clip = ClipRect();
  // Texts a few pixels apart fall into the same row of cells: a horizontal
  // text that would overwrite another moves one row, away from its anchor
  // side first, when that row is free.
  auto collides = [&](int r) {
    for (int i = 0; i < count; ++i) {
      const int c = column + i;
      if (c >= 0 && c < columns_ && CellAt(c, r).text) return true;
    }
    return false;
  };
  auto usable = [&](int r) { return r >= 0 && r < rows_ && r * kCellHeight <= clip.y2 && (r + 1) * kCellHeight > clip.y1; };
  // A horizontal text whose nearest row lies just outside the clip (an axis
  // label below the last row of the plot) takes the row inside it, and one
  // that is partly cut by the clip's left or right edge moves inside it, as
  // far as it fits.
  if (!vertical) {
    for (const int r : {row - 1, row + 1})
      if (!usable(row) && usable(r)) row = r;
    const int first = FloorDiv(clip.x1 + kCellWidth - 1, kCellWidth), last = clip.x2 / kCellWidth;
    const bool partly_inside = column <= last && column + count - 1 >= first;
    if (partly_inside && count <= last - first + 1) column = std::clamp(column, first, last - count + 1);
  }
  if (!vertical && usable(row) && collides(row)) {
    const int away = s.vAlign == VerticalAlign::Top ? 1 : -1;
    for (const int r : {row + away, row - away})
      if (usable(r) && !collides(r)) {
        row = r;
        break;
      }
  }
  for (int i = 0; i < count; ++i) {
    const int c = vertical ? column : column + i;
    const int r = vertical ? row + i : row;
    if (c < 0 || c >= columns_ || r < 0 || r >= rows_) continue;
    // A character shows when any of its cell lies inside the clip.
    const CanvasRect cellRect{c * kCellWidth, r * kCellHeight, c * kCellWidth + kCellWidth - 1,
                              r * kCellHeight + kCellHeight - 1};
    if (cellRect.x2 < clip.x1 || cellRect.x1 > clip.x2 || cellRect.y2 < clip.y1 || cellRect.y1 > clip.y2) continue;
    Cell& cell = CellAt(c, r);
    cell.glyph = chars[static_cast<std::size_t>(i)];
    cell.text = true;
    cell.dots = 0;
    cell.ink = static_cast<std::uint8_t>(s.color);
  }
}

CellGrid TerminalCanvas::Grid() const {
  CellGrid grid(columns_, rows_);
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      const Cell& cell = cells_[static_cast<std::size_t>(row * columns_ + column)];
      ScreenCell& out = grid.at(column, row);
      std::uint8_t fg = cell.ink;
      if (cell.glyph != 0) {
        out.ch = cell.glyph;
      } else if (cell.dots != 0) {
        out.ch = DotsCharacter(cell.dots);
      } else {
        // A plain cell: a space in the background, a full block otherwise,
        // so that a filled cell keeps its colour on any terminal.
        out.ch = cell.base == State().background ? U' ' : U'█';
        fg = cell.base;
      }
      // On two colours, colour 1 is the terminal's white.
      const std::uint8_t bg = ColorCount() == 2 && cell.base == 1 ? std::uint8_t{White} : cell.base;
      if (ColorCount() == 2 && fg == 1) fg = White;
      out.attr = static_cast<std::uint8_t>((bg << 4) | fg);
    }
  return grid;
}

std::string CellGridText(const CellGrid& grid) {
  std::string out;
  for (int row = 0; row < grid.height; ++row) {
    for (int column = 0; column < grid.width; ++column) out += Utf8Encode(grid.at(column, row).ch);
    out += "\n";
  }
  return out;
}
