#pragma once
// Drawing a picture straight into a PNG, SVG or PDF file.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas/canvas.h"

enum class ImageFormat { Png, Svg, Pdf };

// The format named by the extension of `path`: ".png", ".svg" or ".pdf", in
// any case; none for any other.
std::optional<ImageFormat> ImageFormatOf(std::string_view path);

// What a picture file is to hold. The size is in the format's own unit:
// pixels for PNG, points (1/72 inch) for SVG and PDF. The canvas the picture
// is drawn on has as many pixels as the size has units, except for PDF,
// whose canvas has kPdfDotsPerInch dots per inch, so that its lines and
// texts are placed as finely as on a print.
struct ImageSpec {
  ImageFormat format = ImageFormat::Png;
  double width = 0, height = 0;
  // Text size as a multiple of the canvas's usual one (16 pixels on a
  // canvas 1000 pixels high); greater than 0.
  double textScale = 1.0;
};
inline constexpr double kPdfDotsPerInch = 300.0;
inline constexpr double kPointsPerInch = 72.0;

// The canvas size, in pixels, of a picture of `spec` (the cairo module
// computes it too, so it lives here).
inline CanvasPoint CanvasSizeOf(const ImageSpec& spec) {
  const double scale = spec.format == ImageFormat::Pdf ? kPdfDotsPerInch / kPointsPerInch : 1.0;
  auto pixels = [scale](double units) {
    return static_cast<int>(std::clamp(std::lround(units * scale), 0L, 1L << 20));
  };
  return {pixels(spec.width), pixels(spec.height)};
}

// Draws a colour picture with `draw` and writes it to `path` (replacing any
// file there). SVG texts stay texts (<text> elements in DejaVu Sans), so
// they can be selected, searched and translated; PDF embeds the fonts. On
// failure returns false with the reason in *error (when given) and leaves
// no partial file behind.
bool WriteImageFile(const std::string& path, const ImageSpec& spec, const std::function<void(Canvas&)>& draw,
                    std::string* error);
