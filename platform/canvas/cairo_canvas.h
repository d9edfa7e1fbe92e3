#pragma once
// A canvas drawn with cairo on any cairo surface (an image for PNG files,
// a PDF surface), in the 16 classic colours, with DejaVu Sans for text.
// Line widths, text size and the tiles of fill patterns grow with the
// canvas's height, so a chart reads the same at any size.

#include <cairo.h>

#include "platform/canvas/canvas.h"

class CairoCanvas : public Canvas {
 public:
  // Draws on `surface` (not owned), whose device units are `deviceScale`
  // canvas pixels each (1 for an image, 72/300 for a PDF drawn at 300 dots
  // per inch); the canvas is width x height pixels. `textScale` > 0 scales
  // the text size (CanvasFontSize).
  CairoCanvas(cairo_surface_t* surface, int width, int height, double textScale = 1.0, double deviceScale = 1.0);
  ~CairoCanvas() override;

  int TextWidth(std::string_view text) const override;
  int TextHeight(std::string_view text) const override;

  cairo_status_t Status() const { return cairo_status(cr_); }

 protected:
  void DoClear(const CanvasRect& area, int color) override;
  void DoLine(CanvasPoint from, CanvasPoint to) override;
  void DoBar(const CanvasRect& bar) override;
  void DoFillPolygon(std::span<const CanvasPoint> points) override;
  void DoText(CanvasPoint anchor, std::string_view text) override;

 private:
  // Saves the context and clips it to the state's clip rectangle; the
  // caller restores.
  void BeginShape();
  CanvasRect ClipRect() const;
  void SetColorSource(int color);
  void SetFillSource();
  double TextAdvance(std::string_view text) const;

  cairo_t* cr_;
  double lineWidth_;   // of a normal line, in pixels
  int tileScale_;      // pixels per pattern tile bit
};

// The 16 classic colours as 0xRRGGBB.
std::uint32_t CanvasColorRgb(int color);

// The text size, in pixels, on a canvas `height` pixels high: 16 pixels per
// 1000, times `textScale`. A line of text then takes about 19 units of the
// 1000-unit plane, so the labels that the screen's charts place 20 units
// apart, or just above the bottom bar, neither touch nor get cut.
double CanvasFontSize(int height, double textScale);
// The width of a normal line on a canvas `height` pixels high.
double CanvasLineWidth(int height);
