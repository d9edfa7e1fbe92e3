/*
 * Turns the canvas's shape calls, already in absolute pixels, into cairo paths painted from the
 * current drawing state. One cairo context lasts as long as the object: the constructor sets its
 * scale and font, and each drawing method keeps its own changes between a save and a restore, so
 * none leaks into the next shape. Coordinates far outside the clip are cut or rejected before
 * cairo sees them. Text is measured with the same font settings it is drawn with, so layouts agree
 * with the picture.
 */
#include "platform/canvas/cairo_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas/pixel_raster.h"

namespace {

constexpr std::uint32_t kPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Shapes are cut this many pixels outside the clip; texts anchored further
// out than kFarText cannot reach into it.
constexpr int kFarMargin = 64;
constexpr int kFarText = 100000;

constexpr double kFontSizePer1000 = 16.0;

void SetRgb(cairo_t* cr, std::uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

}  // namespace

// Masking keeps the index inside the table: 17 picks entry 1 and -1 picks entry 15.
std::uint32_t CanvasColorRgb(int color) { return kPalette[color & 15]; }

double CanvasFontSize(int height, double textScale) { return kFontSizePer1000 * textScale * height / 1000.0; }

double CanvasLineWidth(int height) { return std::max(1.0, height / 600.0); }

// The tile scale is a whole number of at least 1: a height of 1000 gives 2.5, rounded to 3, and
// 100 gives 0.25, rounded to 0 and raised to 1.
CairoCanvas::CairoCanvas(cairo_surface_t* surface, int width, int height, double textScale, double deviceScale)
    : Canvas(width, height, 16),
      cr_(cairo_create(surface)),
      lineWidth_(CanvasLineWidth(height)),
      tileScale_(std::max(1, static_cast<int>(std::lround(height / 400.0)))) {
  if (deviceScale != 1.0) cairo_scale(cr_, deviceScale, deviceScale);
  cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, CanvasFontSize(height, textScale));
}

CairoCanvas::~CairoCanvas() { cairo_destroy(cr_); }

double CairoCanvas::TextAdvance(std::string_view text) const {
  const std::string s(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, s.c_str(), &extents);
  return extents.x_advance;
}

int CairoCanvas::TextWidth(std::string_view text) const {
  return static_cast<int>(std::ceil(TextAdvance(text)));
}

int CairoCanvas::TextHeight(std::string_view) const {
  cairo_font_extents_t extents;
  cairo_font_extents(cr_, &extents);
  return static_cast<int>(std::ceil(extents.ascent + extents.descent));
}

CanvasRect CairoCanvas::ClipRect() const {
  return State().clip ? State().viewport : CanvasRect{0, 0, MaxX(), MaxY()};
}

void CairoCanvas::BeginShape() {
  cairo_save(cr_);
  const CanvasRect clip = ClipRect();
  // Both corners are inclusive, hence the added 1: x from 10 to 19 is 10 pixels wide.
  cairo_rectangle(cr_, clip.x1, clip.y1, clip.x2 - clip.x1 + 1, clip.y2 - clip.y1 + 1);
  cairo_clip(cr_);
}

void CairoCanvas::SetColorSource(int color) { SetRgb(cr_, CanvasColorRgb(color)); }

void CairoCanvas::SetFillSource() {
  const CanvasState& s = State();
  if (s.fillPattern == FillPattern::Solid) return SetColorSource(s.fillColor);
  if (s.fillPattern == FillPattern::Empty) return SetColorSource(s.background);
  // One tile of the pattern, each bit a square of tileScale_ pixels, set
  // bits in the fill colour and clear ones in the background colour.
  const int size = 8 * tileScale_;
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size);
  const int stride = cairo_image_surface_get_stride(tile);
  unsigned char* data = cairo_image_surface_get_data(tile);
  // An RGB24 pixel is a native 32-bit word with the colour in its low 24 bits, so palette values
  // are stored unchanged.
  const std::uint32_t on = CanvasColorRgb(s.fillColor), off = CanvasColorRgb(s.background);
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < size; ++x) row[x] = FillPatternBit(s.fillPattern, x / tileScale_, y / tileScale_) ? on : off;
  }
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  // The tile repeats from the canvas's origin, not from the shape's corner, so the patterns of
  // adjoining shapes line up.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_set_source(cr_, pattern);
  // The context keeps its own reference to the pattern, and the pattern to the tile, so both can
  // be released here.
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(tile);
}

// Uses a plain save instead of BeginShape, so the viewport does not limit the cleared area.
void CairoCanvas::DoClear(const CanvasRect& area, int color) {
  cairo_save(cr_);
  SetColorSource(color);
  cairo_rectangle(cr_, area.x1, area.y1, area.x2 - area.x1 + 1, area.y2 - area.y1 + 1);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void CairoCanvas::DoLine(CanvasPoint from, CanvasPoint to) {
  const CanvasState& s = State();
  BeginShape();
  SetColorSource(s.color);
  const double width = lineWidth_ * static_cast<int>(s.thickness);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
  if (s.lineStyle == LineStyle::Dotted) {
    const double dash[] = {lineWidth_ * 2, lineWidth_ * 3};
    // Square caps would lengthen each dash by half the line width at both ends. A thick line is 3
    // units wide, so its dashes of 2 would grow to 5 and close the gaps of 3.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_set_dash(cr_, dash, 2, 0);
  }
  // Cut far outside the clip, where cairo's fixed-point coordinates end;
  // the margin keeps the caps and dashes of the visible part as they were.
  if (ClipLine(from, to, Grown(ClipRect(), kFarMargin))) {
    // Pixel centres lie at half coordinates; without the shift, a one-pixel horizontal line would
    // straddle two rows and blur.
    cairo_move_to(cr_, from.x + 0.5, from.y + 0.5);
    cairo_line_to(cr_, to.x + 0.5, to.y + 0.5);
    cairo_stroke(cr_);
  }
  cairo_restore(cr_);
}

void CairoCanvas::DoBar(const CanvasRect& bar) {
  const CanvasRect clip = ClipRect();
  const CanvasRect r{std::max(bar.x1, clip.x1), std::max(bar.y1, clip.y1), std::min(bar.x2, clip.x2),
                     std::min(bar.y2, clip.y2)};
  // Leaves before BeginShape, so no saved state is left behind.
  if (r.x1 > r.x2 || r.y1 > r.y2) return;
  BeginShape();
  SetFillSource();
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  cairo_rectangle(cr_, r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void CairoCanvas::DoFillPolygon(std::span<const CanvasPoint> points) {
  const std::vector<CanvasPoint> visible = ClipPolygon(points, Grown(ClipRect(), kFarMargin));
  if (visible.size() < 3) return;
  BeginShape();
  SetFillSource();
  cairo_move_to(cr_, visible[0].x + 0.5, visible[0].y + 0.5);
  for (std::size_t i = 1; i < visible.size(); ++i) cairo_line_to(cr_, visible[i].x + 0.5, visible[i].y + 0.5);
  cairo_close_path(cr_);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  // The fill reaches the pixels of the edges, as a bar reaches its corners,
  // so neighbouring faces meet without a seam.
  cairo_fill_preserve(cr_);
  // Half of this one-pixel stroke falls outside the path: an edge through the centre 10.5 reaches
  // 10, the pixel's outer side. The miter join keeps right-angled corners square.
  cairo_set_line_width(cr_, 1.0);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr_);
  cairo_restore(cr_);
}

void CairoCanvas::DoText(CanvasPoint anchor, std::string_view text) {
  const CanvasState& s = State();
  if (!Grown(ClipRect(), kFarText).Contains(anchor.x, anchor.y)) return;
  const std::string str(text);
  cairo_font_extents_t font;
  cairo_font_extents(cr_, &font);
  const double along = TextAdvance(text), across = font.ascent + font.descent;
  const bool vertical = s.direction == TextDirection::Vertical;
  const double w = vertical ? across : along, h = vertical ? along : across;
  double left = anchor.x, top = anchor.y;
  if (s.hAlign == HorizontalAlign::Center) left -= w / 2;
  if (s.hAlign == HorizontalAlign::Right) left -= w;
  if (s.vAlign == VerticalAlign::Center) top -= h / 2;
  if (s.vAlign == VerticalAlign::Bottom) top -= h;
  BeginShape();
  SetColorSource(s.color);
  if (vertical) {
    // Turned a quarter counter-clockwise: the baseline runs up the box,
    // ascent on its left.
    cairo_translate(cr_, left + font.ascent, top + h);
    // With y growing downwards, a negative angle turns counter-clockwise. The origin is already at
    // the bottom of the box, so an advance of h ends at its top.
    cairo_rotate(cr_, -M_PI / 2);
    cairo_move_to(cr_, 0, 0);
  } else {
    cairo_move_to(cr_, left, top + font.ascent);
  }
  cairo_show_text(cr_, str.c_str());
  cairo_restore(cr_);
}
