#pragma once
// Writes an analysis's chart of its last computation to a PNG or SVG file,
// on the chart screen's frame, as the window's chart button shows it.

#include <optional>
#include <string>

#include "ui/analysis_registry.h"

enum class ChartFormat { Png, Svg };

// The format named by the file's extension (.png or .svg, any case).
std::optional<ChartFormat> ChartFormatOf(const std::string& path);

// False, with the reason in *error, when the file cannot be written.
bool ExportChart(const Analysis& analysis, const GraphText& graph, const std::string& path, std::string* error);
