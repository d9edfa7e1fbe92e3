#include "cli/chart_export.h"

#include <algorithm>
#include <cctype>

std::optional<ChartFormat> ChartFormatOf(const std::string& path) {
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.size() > 4 && lower.ends_with(".png")) return ChartFormat::Png;
  if (lower.size() > 4 && lower.ends_with(".svg")) return ChartFormat::Svg;
  return std::nullopt;
}

bool ExportChart(const Analysis&, const GraphText&, const std::string& path, std::string* error) {
  if (error) *error = "cannot write " + path + ": this build has no image export";
  return false;
}
