#pragma once
// Writing a chart to a picture file, for the chart screen's save key and
// for the command-line runner.

#include <string>

#include "graphics/graphics.h"

// The size of an exported chart, in pixels.
inline constexpr int kExportWidth = 1500;
inline constexpr int kExportHeight = 1000;

// Draws `drawing` framed as on the chart screen (BeginChart, with `barText`
// on the bottom bar) at 1500 x 1000 into `path`, a PNG or an SVG file by its
// extension (".png" or ".svg"). On failure returns false with the reason,
// naming the file, in *error (when given).
bool ExportChart(const ChartDrawing& drawing, const std::string& barText, const std::string& path,
                 std::string* error);
