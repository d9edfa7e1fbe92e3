#pragma once
// A chart drawn for a test: its transcript on the recording canvas, where a
// virtual unit is one pixel, or its screen as an 80 x 25 terminal shows it.

#include <functional>
#include <string>
#include <vector>

#include "graphics/graphics.h"
#include "platform/canvas/recording_canvas.h"
#include "platform/canvas/terminal_canvas.h"

// What `draw` puts on a 1501 x 1001 recording canvas.
inline std::string RecordedChart(const std::function<void(Canvas&)>& draw) {
  RecordingCanvas canvas(1501, 1001);
  draw(canvas);
  return canvas.Transcript();
}

// The chart screen with `bar` on its bottom bar and what `draw` puts on it,
// in the cells of an 80 x 25 terminal.
inline std::string TerminalChart(const std::string& bar, const std::function<void(Canvas&)>& draw) {
  TerminalCanvas canvas(80, 25);
  BeginChart(canvas, bar);
  draw(canvas);
  return CellGridText(canvas.Grid());
}

// The same screen, one text per row, for comparing it row by row.
inline std::vector<std::string> TerminalChartRows(const std::string& bar, const std::function<void(Canvas&)>& draw) {
  const std::string text = TerminalChart(bar, draw);
  std::vector<std::string> rows;
  for (std::size_t from = 0, end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
    rows.push_back(text.substr(from, end - from));
  return rows;
}

// The transcript holds `call` as one whole line.
inline bool HasCall(const std::string& transcript, const std::string& call) {
  return transcript.find(call + "\n") != std::string::npos;
}
