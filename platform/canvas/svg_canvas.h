#pragma once
// A canvas that writes SVG elements itself, so that every text stays a
// <text> element in DejaVu Sans which a reader can select, search and
// translate (cairo's SVG surface turns texts into glyph outlines). Lines,
// bars and polygons become <line>, <rect> and <polygon>; fill patterns
// become <pattern> tiles; each clip rectangle a <clipPath>. Text metrics
// are cairo's for the same font and size, so charts lay out their labels as
// they do in a PNG of the same size.

#include <cairo.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/canvas/canvas.h"

class SvgCanvas : public Canvas {
 public:
  // A picture of width x height pixels, shown as widthPt x heightPt points.
  // `textScale` > 0 as for CairoCanvas.
  SvgCanvas(int width, int height, double widthPt, double heightPt, double textScale = 1.0);
  ~SvgCanvas() override;

  int TextWidth(std::string_view text) const override;
  int TextHeight(std::string_view text) const override;

  // The whole document, closed.
  std::string Document() const;

 protected:
  void DoClear(const CanvasRect& area, int color) override;
  void DoLine(CanvasPoint from, CanvasPoint to) override;
  void DoBar(const CanvasRect& bar) override;
  void DoFillPolygon(std::span<const CanvasPoint> points) override;
  void DoText(CanvasPoint anchor, std::string_view text) override;

 private:
  // ` clip-path="url(#cN)"` for the state's clip, defining it on first use.
  std::string ClipAttribute();
  // The fill's paint: a colour, or a pattern tile defined on first use.
  std::string FillPaint();

  cairo_surface_t* measureSurface_;
  cairo_t* measure_;
  double fontSize_;
  double lineWidth_;
  int tileScale_;
  std::string header_;
  std::string defs_;
  std::string body_;
  std::map<std::tuple<int, int, int, int>, int> clips_;
  std::map<std::tuple<int, int, int>, int> patterns_;
};
