#pragma once
// A drawing surface of whole pixels for charts: x grows to the right from 0
// to MaxX(), y grows downwards from 0 to MaxY(). The canvas keeps a drawing
// state (colours, fill, line style, text alignment, viewport) and offers a
// handful of shapes drawn in that state. Backends: a recording canvas for
// tests, a cairo canvas for PNG and SVG files, and a terminal canvas that
// renders into a grid of character cells.
//
// Coordinates given to the drawing operations are relative to the viewport's
// top-left corner; when the viewport clips, nothing is drawn outside it.
// Rectangles name two opposite corners, in any order, both inclusive.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The 16 classic colours, by index.
enum CanvasColor : int {
  Black = 0,
  Blue = 1,
  Green = 2,
  Cyan = 3,
  Red = 4,
  Magenta = 5,
  Brown = 6,
  LightGray = 7,
  DarkGray = 8,
  LightBlue = 9,
  LightGreen = 10,
  LightCyan = 11,
  LightRed = 12,
  LightMagenta = 13,
  Yellow = 14,
  White = 15,
};

// Fill patterns by number. A pattern is an 8 x 8 tile of set and clear bits;
// set bits take the fill colour and clear bits the background colour, so a
// patterned fill is opaque. Empty fills with the background colour only.
enum class FillPattern : std::uint8_t {
  Empty = 0,
  Solid = 1,
  HorizontalLines = 2,
  FineRising = 3,     // thin lines rising to the right
  HeavyRising = 4,    // thick lines rising to the right
  HeavyFalling = 5,   // thick lines falling to the right
  FineFalling = 6,    // thin lines falling to the right
  Grid = 7,           // horizontal and vertical lines
  Lattice = 8,        // crossing diagonal lines
  Weave = 9,          // interleaved short lines
  SparseDots = 10,    // dots far apart
  CloseDots = 11,     // dots on every other pixel of every other row
};
inline constexpr int kFillPatternCount = 12;

// The 8 rows of a pattern's tile; bit 7 of a row is its leftmost pixel.
const std::uint8_t* FillPatternRows(FillPattern pattern);
// True when the pattern's tile is set at pixel (x, y) of the canvas.
bool FillPatternBit(FillPattern pattern, int x, int y);

enum class LineStyle : std::uint8_t { Solid, Dotted };
// Line thickness in pixels of the canvas: Normal is 1, Thick is 3.
enum class LineThickness : std::uint8_t { Normal = 1, Thick = 3 };

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Center, Bottom };
// Vertical text is turned a quarter turn counter-clockwise: it reads upwards.
enum class TextDirection : std::uint8_t { Horizontal, Vertical };

struct CanvasPoint {
  int x = 0;
  int y = 0;
  bool operator==(const CanvasPoint&) const = default;
};

// A rectangle with both corners inclusive, x1 <= x2 and y1 <= y2.
struct CanvasRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const CanvasRect&) const = default;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Everything that decides how the next shape looks.
struct CanvasState {
  int color = White;           // lines, outlines and text
  int background = Black;
  FillPattern fillPattern = FillPattern::Solid;
  int fillColor = White;
  LineStyle lineStyle = LineStyle::Solid;
  LineThickness thickness = LineThickness::Normal;
  HorizontalAlign hAlign = HorizontalAlign::Left;
  VerticalAlign vAlign = VerticalAlign::Top;
  TextDirection direction = TextDirection::Horizontal;
  CanvasRect viewport;  // absolute pixels
  bool clip = true;
  bool operator==(const CanvasState&) const = default;
};

class Canvas {
 public:
  Canvas(int width, int height, int colorCount);
  virtual ~Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int MaxX() const { return width_ - 1; }
  int MaxY() const { return height_ - 1; }
  // 16 on a colour surface, 2 on a two-colour one (colours 0 and 1).
  int ColorCount() const { return colorCount_; }
  int MaxColor() const { return colorCount_ - 1; }

  const CanvasState& State() const { return state_; }
  // On 16 colours, colours outside 0..15 are taken modulo 16; on two
  // colours every colour but 0 is 1, so that nothing coloured disappears.
  void SetColor(int color);
  void SetBackground(int color);
  void SetFill(FillPattern pattern, int color);
  void SetLine(LineStyle style, LineThickness thickness);
  void SetTextAlign(HorizontalAlign h, VerticalAlign v);
  void SetTextDirection(TextDirection direction);
  // Makes the rectangle of absolute pixels (cut to the canvas) the viewport:
  // later coordinates are relative to its top-left corner and, with `clip`,
  // drawing stays inside it.
  void SetViewport(int x1, int y1, int x2, int y2, bool clip);
  // The whole canvas as the viewport, clipping.
  void ResetViewport();

  // Paints the whole canvas in the background colour and resets the viewport.
  void Clear();

  // A line in the drawing colour, line style and thickness.
  void Line(int x1, int y1, int x2, int y2);
  // Connected lines through the points; a closed outline repeats the first.
  void Polyline(std::span<const CanvasPoint> points);
  // The outline of a rectangle.
  void Rectangle(int x1, int y1, int x2, int y2);
  // A rectangle filled with the fill pattern and colour, with no outline.
  void Bar(int x1, int y1, int x2, int y2);
  // A filled and outlined front face, with its right side (and its top, when
  // `top`) drawn in outline `depth` pixels deep to the upper right.
  // depth >= 0.
  void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top);
  // The polygon through the points (closed by itself) filled with the fill
  // pattern and colour, with no outline. Fewer than 3 points draw nothing.
  void FillPolygon(std::span<const CanvasPoint> points);
  // `text` (UTF-8) in the drawing colour and the text direction, its box
  // placed by the text alignment around (x, y): a left-aligned text begins
  // at x, a right-aligned one ends on x, a bottom-aligned one has the
  // bottom of its box on y. For vertical text the box stands upright and
  // the alignments place it the same way.
  void Text(int x, int y, std::string_view text);

  // Asks for the short error beep at this point of the drawing. Only a
  // canvas shown to the user sounds it (the terminal's counts its beeps for
  // the chart screen); a file does not, and the recording canvas notes it.
  void Beep() { DoBeep(); }

  // Extent of `text` along its direction, and across it, in pixels.
  virtual int TextWidth(std::string_view text) const = 0;
  virtual int TextHeight(std::string_view text) const = 0;

 protected:
  // The backend's shapes, in absolute pixels, drawn in State(); the clip
  // rectangle is State().viewport when State().clip is set.
  virtual void DoClear(const CanvasRect& area, int color) = 0;
  virtual void DoLine(CanvasPoint from, CanvasPoint to) = 0;
  virtual void DoBar(const CanvasRect& bar) = 0;
  virtual void DoFillPolygon(std::span<const CanvasPoint> points) = 0;
  // (x, y) is the anchor point; the backend places the text by the state.
  virtual void DoText(CanvasPoint anchor, std::string_view text) = 0;
  virtual void DoBeep() {}

 private:
  CanvasPoint Absolute(int x, int y) const;
  int ClampColor(int color) const;

  int width_;
  int height_;
  int colorCount_;
  CanvasState state_;
};
