/*
 * Turns the words for a chart's style and size into values, and draws an analysis's chart into a
 * file.
 */
#include "cli/chart_export.h"

#include <charconv>

std::optional<ChartStyle> ChartStyleOf(const std::string& word) {
  if (word == "report") return ChartStyle::Report;
  if (word == "screen") return ChartStyle::Screen;
  return std::nullopt;
}

bool ParseChartSize(const std::string& word, int& width, int& height) {
  const std::size_t x = word.find_first_of("xX");
  if (x == std::string::npos) return false;
  // The number must fill its side, so 800x600px and x600 are refused. A refused word may still
  // have changed width or height.
  auto side = [](std::string_view text, int& into) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), into);
    return ec == std::errc() && end == text.data() + text.size() && into >= 10 && into <= kMaxChartSide;
  };
  const std::string_view all(word);
  return side(all.substr(0, x), width) && side(all.substr(x + 1), height);
}

bool WriteAnalysisChart(const ChartInput& input, const ChartFileOptions& file, std::string* error) {
  const AnalysisDescriptor& analysis = input.analysis;
  // Without a report_chart the analysis falls through to the screen drawing, even when Report was
  // asked for.
  if (file.style == ChartStyle::Report && analysis.report_chart)
    return ExportPicture([&](Canvas& canvas) { analysis.report_chart(input, canvas); }, ChartStyle::Report, file.path,
                         file.width, file.height, error);
  const std::string title = analysis.title ? analysis.title() : analysis.name;
  return ExportPicture(ScreenPicture([&](Canvas& canvas) { analysis.chart(input.graph, canvas); }, title),
                       ChartStyle::Screen, file.path, file.width, file.height, error);
}
