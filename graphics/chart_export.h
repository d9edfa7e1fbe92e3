#pragma once
// Writing a chart to a picture file, for the chart screen's save key and
// for the command-line runner.

#include <string>

#include "graphics/graphics.h"
#include "platform/canvas/image_file.h"

// How an exported chart looks: the report style (a white page with axes,
// ticks and numbers, drawn by the analysis's report chart) or the chart
// screen's own look (BeginChart's frame and the screen's chart).
enum class ChartStyle { Report, Screen };

// The default size of an exported chart: 1500 x 1000 pixels for PNG, 1500 x
// 1000 points for SVG, and 7 x 4.7 inches for PDF (drawn at 300 dots per
// inch).
inline constexpr double kExportWidth = 1500, kExportHeight = 1000;
inline constexpr double kPdfWidthInches = 7.0, kPdfHeightInches = 4.7;

// Text in the report style is this much larger than on the screen's frame,
// for a page read at arm's length.
inline constexpr double kReportTextScale = 1.5;

// The picture file of `format` at the default size, or at width x height
// (in the format's unit) when both are above 0, with the style's text size.
ImageSpec ChartImageSpec(ImageFormat format, ChartStyle style, double width = 0, double height = 0);

// Draws `picture` (the whole canvas, background included) into `path`, a
// PNG, SVG or PDF file by its extension, at width x height (ChartImageSpec)
// with the style's text size. On failure returns false with the reason,
// naming the file, in *error (when given).
bool ExportPicture(const ChartDrawing& picture, ChartStyle style, const std::string& path, double width,
                   double height, std::string* error);

// `drawing` framed as on the chart screen (BeginChart, with `barText` on
// the bottom bar): the whole picture of the screen style.
ChartDrawing ScreenPicture(const ChartDrawing& drawing, const std::string& barText);

// ScreenPicture(drawing, barText) at the default size into `path`.
bool ExportChart(const ChartDrawing& drawing, const std::string& barText, const std::string& path,
                 std::string* error);
