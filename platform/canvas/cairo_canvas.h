#pragma once
// A canvas drawn with cairo on any cairo surface (an image for PNG files,
// an SVG surface), in the 16 classic colours, with DejaVu Sans for text.
// Line widths, text size and the tiles of fill patterns grow with the
// surface's height, so a chart reads the same at any size.

#include <cairo.h>

#include "platform/canvas/canvas.h"

class CairoCanvas : public Canvas {
 public:
  // Draws on `surface` (not owned), which is width x height pixels.
  CairoCanvas(cairo_surface_t* surface, int width, int height);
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
