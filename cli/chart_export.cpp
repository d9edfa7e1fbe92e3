/*
 * Picks an image format from a path's ending, and hands an analysis's chart drawing to the
 * exporter as a callback, titled with the analysis's name where it has no title function.
 */
#include "cli/chart_export.h"

#include <algorithm>
#include <cctype>

#include "graphics/chart_export.h"

std::optional<ChartFormat> ChartFormatOf(const std::string& path) {
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // A bare ".png" has no file name before the extension and gives no format.
  if (lower.size() > 4 && lower.ends_with(".png")) return ChartFormat::Png;
  if (lower.size() > 4 && lower.ends_with(".svg")) return ChartFormat::Svg;
  return std::nullopt;
}

bool WriteAnalysisChart(const AnalysisDescriptor& analysis, const GraphText& graph, const std::string& path,
                        std::string* error) {
  const std::string title = analysis.title ? analysis.title() : analysis.name;
  return ExportChart([&](Canvas& canvas) { analysis.chart(graph, canvas); }, title, path, error);
}
