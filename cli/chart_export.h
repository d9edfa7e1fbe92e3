#pragma once
// Writes an analysis's chart of its last computation to a PNG or SVG file of
// 1500 x 1000 pixels, framed as the chart screen shows it.

#include <optional>
#include <string>

#include "ui/analysis_descriptor.h"

enum class ChartFormat { Png, Svg };

// The format named by the file's extension (.png or .svg, any case).
std::optional<ChartFormat> ChartFormatOf(const std::string& path);

// Draws the analysis's chart of `graph` on the chart screen's frame into
// `path`; false, with the reason in *error, when the file cannot be written.
bool WriteAnalysisChart(const AnalysisDescriptor& analysis, const GraphText& graph, const std::string& path,
                        std::string* error);
