#pragma once
// Writes an analysis's chart of its last computation to a PNG, SVG or PDF
// file: in the report style when the analysis has one and it is asked for,
// else framed as the chart screen shows it.

#include <optional>
#include <string>

#include "graphics/chart_export.h"
#include "ui/chart_input.h"

// The options of `kestravo chart` that shape the file.
struct ChartFileOptions {
  std::string path;  // its extension (.png, .svg, .pdf, any case) is the format
  ChartStyle style = ChartStyle::Report;
  // Pixels for PNG, points for SVG and PDF; 0 x 0 the format's default.
  int width = 0, height = 0;
};

// The largest --size on either side: a PNG of 10000 x 10000 pixels is
// already 400 MB in memory while it is drawn.
inline constexpr int kMaxChartSide = 10000;

// "report" or "screen".
std::optional<ChartStyle> ChartStyleOf(const std::string& word);
// "WIDTHxHEIGHT" (or "WIDTHXHEIGHT"), whole numbers from 10 to
// kMaxChartSide; false for anything else.
bool ParseChartSize(const std::string& word, int& width, int& height);

// Draws the chart of `input` into the file; false, with the reason in
// *error, when the file cannot be written.
bool WriteAnalysisChart(const ChartInput& input, const ChartFileOptions& file, std::string* error);
