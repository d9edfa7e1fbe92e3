/*
 * Builds an SVG picture as text, one element appended to body_ per visible shape, so the order of
 * calls is the painting order. ClipAttribute and FillPaint add shared definitions to defs_ when
 * first needed and return a reference to them; two maps remember the numbers already given out.
 * Document joins header, definitions and body. The cairo context never draws: it only measures
 * text, and so must keep the font and size that the header names.
 */
#include "platform/canvas/svg_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/canvas/cairo_canvas.h"
#include "platform/canvas/pixel_raster.h"

namespace {

// Shapes reaching far outside the picture are cut this far outside it.
constexpr int kFarMargin = 64;

// The buffer fits "#", six digits and the terminating zero exactly.
std::string Hex(int color) {
  char out[8];
  std::snprintf(out, sizeof out, "#%06X", CanvasColorRgb(color));
  return out;
}

// At most two decimals, without trailing zeros: 12.50 gives "12.5" and 100.00 gives "100", since
// the loop stops at the point and leaves the zeros before it.
std::string Num(double v) {
  char out[32];
  std::snprintf(out, sizeof out, "%.2f", v);
  std::string s = out;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// Text as XML character data: the markup characters escaped, and bytes that
// XML forbids (control characters) left out.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    // Unsigned, so that the bytes of multi-byte UTF-8 characters count as 0x80 and above and pass
    // the test against 0x20; a signed char would make them negative and drop them.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else if (c >= 0x20 || c == '\t') out += ch;
  }
  return out;
}

}  // namespace

// The surface must be declared before the context made from it, as members are initialised in
// declaration order. A pattern bit grows with the height: 1000 / 400 = 2.5 rounds to 3 pixels, and
// heights under 200 would round to 0 without the lower limit of 1.
SvgCanvas::SvgCanvas(int width, int height, double widthPt, double heightPt, double textScale)
    : Canvas(width, height, 16),
      measureSurface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)),
      measure_(cairo_create(measureSurface_)),
      fontSize_(CanvasFontSize(height, textScale)),
      lineWidth_(CanvasLineWidth(height)),
      tileScale_(std::max(1, static_cast<int>(std::lround(height / 400.0)))) {
  cairo_select_font_face(measure_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(measure_, fontSize_);
  // The viewBox lets all elements use canvas pixels while the picture is shown at its size in
  // points.
  header_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
            Num(widthPt) + "pt\" height=\"" + Num(heightPt) + "pt\" viewBox=\"0 0 " + std::to_string(width) + " " +
            std::to_string(height) + "\" font-family=\"DejaVu Sans\" font-size=\"" + Num(fontSize_) + "\">\n";
}

SvgCanvas::~SvgCanvas() {
  cairo_destroy(measure_);
  cairo_surface_destroy(measureSurface_);
}

// Uses the advance rather than the inked width, so trailing spaces count, and rounds up. The copy
// supplies the terminating zero cairo needs.
int SvgCanvas::TextWidth(std::string_view text) const {
  const std::string s(text);
  cairo_text_extents_t extents;
  cairo_text_extents(measure_, s.c_str(), &extents);
  return static_cast<int>(std::ceil(extents.x_advance));
}

int SvgCanvas::TextHeight(std::string_view) const {
  cairo_font_extents_t extents;
  cairo_font_extents(measure_, &extents);
  return static_cast<int>(std::ceil(extents.ascent + extents.descent));
}

std::string SvgCanvas::Document() const {
  return header_ + (defs_.empty() ? "" : "<defs>\n" + defs_ + "</defs>\n") + body_ + "</svg>\n";
}

std::string SvgCanvas::ClipAttribute() {
  const CanvasRect r = State().clip ? State().viewport : CanvasRect{0, 0, MaxX(), MaxY()};
  if (r == CanvasRect{0, 0, MaxX(), MaxY()}) return "";
  const auto key = std::make_tuple(r.x1, r.y1, r.x2, r.y2);
  // The new number is used only if the key is absent; a known rectangle keeps its first one, so
  // equal clips share one definition.
  auto [it, added] = clips_.emplace(key, static_cast<int>(clips_.size()) + 1);
  const std::string id = "c" + std::to_string(it->second);
  if (added)
    defs_ += "<clipPath id=\"" + id + "\"><rect x=\"" + std::to_string(r.x1) + "\" y=\"" + std::to_string(r.y1) +
             "\" width=\"" + std::to_string(r.x2 - r.x1 + 1) + "\" height=\"" + std::to_string(r.y2 - r.y1 + 1) +
             "\"/></clipPath>\n";
  return " clip-path=\"url(#" + id + ")\"";
}

std::string SvgCanvas::FillPaint() {
  const CanvasState& s = State();
  if (s.fillPattern == FillPattern::Solid) return Hex(s.fillColor);
  if (s.fillPattern == FillPattern::Empty) return Hex(s.background);
  // The background is part of the key because it is painted into the tile: the same pattern over
  // another background needs its own definition.
  const auto key = std::make_tuple(static_cast<int>(s.fillPattern), s.fillColor, s.background);
  auto [it, added] = patterns_.emplace(key, static_cast<int>(patterns_.size()) + 1);
  const std::string id = "p" + std::to_string(it->second);
  if (added) {
    // The tile as on the screen: its set bits in the fill colour over the
    // background colour, each bit tileScale_ pixels square.
    const int size = 8 * tileScale_;
    // In user space the tiles are laid out from the canvas origin, not from each shape, so the
    // pattern runs on unbroken between neighbouring shapes.
    defs_ += "<pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" width=\"" + std::to_string(size) +
             "\" height=\"" + std::to_string(size) + "\"><rect width=\"" + std::to_string(size) + "\" height=\"" +
             std::to_string(size) + "\" fill=\"" + Hex(s.background) + "\"/>";
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (FillPatternBit(s.fillPattern, x, y))
          defs_ += "<rect x=\"" + std::to_string(x * tileScale_) + "\" y=\"" + std::to_string(y * tileScale_) +
                   "\" width=\"" + std::to_string(tileScale_) + "\" height=\"" + std::to_string(tileScale_) +
                   "\" fill=\"" + Hex(s.fillColor) + "\"/>";
    defs_ += "</pattern>\n";
  }
  return "url(#" + id + ")";
}

// Paints over what came before without removing it from body_, and applies no clip attribute of
// its own.
void SvgCanvas::DoClear(const CanvasRect& area, int color) {
  body_ += "<rect x=\"" + std::to_string(area.x1) + "\" y=\"" + std::to_string(area.y1) + "\" width=\"" +
           std::to_string(area.x2 - area.x1 + 1) + "\" height=\"" + std::to_string(area.y2 - area.y1 + 1) +
           "\" fill=\"" + Hex(color) + "\"/>\n";
}

void SvgCanvas::DoLine(CanvasPoint from, CanvasPoint to) {
  const CanvasState& s = State();
  // Only shortens far-reaching lines; the exact cut at the viewport is left to the clip attribute.
  if (!ClipLine(from, to, Grown({0, 0, MaxX(), MaxY()}, kFarMargin))) return;
  const double width = lineWidth_ * static_cast<int>(s.thickness);
  // Half a pixel is added to reach pixel centres: pixel 10 spans 10 to 11, so its centre is 10.5.
  std::string line = "<line x1=\"" + Num(from.x + 0.5) + "\" y1=\"" + Num(from.y + 0.5) + "\" x2=\"" +
                     Num(to.x + 0.5) + "\" y2=\"" + Num(to.y + 0.5) + "\" stroke=\"" + Hex(s.color) +
                     "\" stroke-width=\"" + Num(width) + "\"";
  // Square caps lengthen a solid line by half its width at both ends, so at width 1 a line from 10
  // to 20 covers all 11 pixels. Dashes go without them, as caps would eat into the gaps.
  if (s.lineStyle == LineStyle::Dotted)
    line += " stroke-dasharray=\"" + Num(lineWidth_ * 2) + " " + Num(lineWidth_ * 3) + "\"";
  else
    line += " stroke-linecap=\"square\"";
  body_ += line + ClipAttribute() + "/>\n";
}

void SvgCanvas::DoBar(const CanvasRect& bar) {
  const CanvasRect r = [&] {
    const CanvasRect far = Grown({0, 0, MaxX(), MaxY()}, kFarMargin);
    return CanvasRect{std::max(bar.x1, far.x1), std::max(bar.y1, far.y1), std::min(bar.x2, far.x2),
                      std::min(bar.y2, far.y2)};
  }();
  // Leaving before FillPaint and ClipAttribute keeps unused definitions out of the document.
  if (r.x1 > r.x2 || r.y1 > r.y2) return;
  body_ += "<rect x=\"" + std::to_string(r.x1) + "\" y=\"" + std::to_string(r.y1) + "\" width=\"" +
           std::to_string(r.x2 - r.x1 + 1) + "\" height=\"" + std::to_string(r.y2 - r.y1 + 1) + "\" fill=\"" +
           FillPaint() + "\"" + ClipAttribute() + "/>\n";
}

void SvgCanvas::DoFillPolygon(std::span<const CanvasPoint> points) {
  // Cutting outside the picture rather than at its edge keeps the outline along the cut sides out
  // of sight.
  const std::vector<CanvasPoint> visible = ClipPolygon(points, Grown({0, 0, MaxX(), MaxY()}, kFarMargin));
  if (visible.size() < 3) return;
  std::string corners;
  for (const CanvasPoint& p : visible) corners += (corners.empty() ? "" : " ") + Num(p.x + 0.5) + "," + Num(p.y + 0.5);
  // Outlined in its own paint, as the cairo canvas fills to the edges'
  // pixels, so that neighbouring faces meet without a seam.
  const std::string paint = FillPaint();
  // The stroke adds half a pixel all round: corners at 10 and 19 become 10.5 and 19.5, and the
  // painted area 10 to 20, the same as a bar's.
  body_ += "<polygon points=\"" + corners + "\" fill=\"" + paint + "\" stroke=\"" + paint +
           "\" stroke-width=\"1\" fill-rule=\"evenodd\"" + ClipAttribute() + "/>\n";
}

void SvgCanvas::DoText(CanvasPoint anchor, std::string_view text) {
  const CanvasState& s = State();
  // Only the anchor is tested, so the margin is far wider than for shapes: a long text anchored
  // well outside may still reach into the picture.
  if (!Grown({0, 0, MaxX(), MaxY()}, kFarMargin * 100).Contains(anchor.x, anchor.y)) return;
  cairo_font_extents_t font;
  cairo_font_extents(measure_, &font);
  const double along = TextWidth(text), across = font.ascent + font.descent;
  const bool vertical = s.direction == TextDirection::Vertical;
  // The box as it appears on the canvas; a vertical text swaps its sides. For a horizontal text 40
  // by 12 anchored at 100,50, right and centre alignment give left 60 and top 44.
  const double w = vertical ? across : along, h = vertical ? along : across;
  double left = anchor.x, top = anchor.y;
  if (s.hAlign == HorizontalAlign::Center) left -= w / 2;
  if (s.hAlign == HorizontalAlign::Right) left -= w;
  if (s.vAlign == VerticalAlign::Center) top -= h / 2;
  if (s.vAlign == VerticalAlign::Bottom) top -= h;
  const std::string clip = ClipAttribute();
  // This piece closes the opening tag, so every other attribute has to be written before it.
  const std::string fill = " fill=\"" + Hex(s.color) + "\">" + Escaped(text) + "</text>";
  if (vertical) {
    // Turned a quarter counter-clockwise: the baseline runs up the box,
    // ascent on its left. The clip is the group's, in unturned coordinates.
    body_ += "<g" + clip + "><text transform=\"translate(" + Num(left + font.ascent) + "," + Num(top + h) +
             ") rotate(-90)\"" + fill + "</g>\n";
  } else {
    // SVG places text by its baseline, hence the ascent added to the top of the box.
    body_ += "<text x=\"" + Num(left) + "\" y=\"" + Num(top + font.ascent) + "\"" + clip + fill + "\n";
  }
}
