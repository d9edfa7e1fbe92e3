#include "platform/canvas/recording_canvas.h"

#include "platform/utf8.h"

namespace {

std::string PointText(CanvasPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

std::string RectText(const CanvasRect& r) {
  return PointText({r.x1, r.y1}) + "-" + PointText({r.x2, r.y2});
}

std::string FillText(const CanvasState& s) {
  return "fill " + std::to_string(static_cast<int>(s.fillPattern)) + "/" + std::to_string(s.fillColor);
}

}  // namespace

std::string DescribeCall(const CanvasCall& call) {
  const CanvasState& s = call.state;
  switch (call.kind) {
    case CanvasCall::Kind::Clear:
      return "clear " + RectText(call.rect) + " colour " + std::to_string(s.background);
    case CanvasCall::Kind::Line:
      return "line " + PointText(call.points[0]) + "-" + PointText(call.points[1]) + " colour " +
             std::to_string(s.color) + (s.lineStyle == LineStyle::Dotted ? " dotted" : "") +
             (s.thickness == LineThickness::Thick ? " thick" : "");
    case CanvasCall::Kind::Bar:
      return "bar " + RectText(call.rect) + " " + FillText(s);
    case CanvasCall::Kind::Polygon: {
      std::string out = "polygon";
      for (const CanvasPoint& p : call.points) out += " " + PointText(p);
      return out + " " + FillText(s);
    }
    case CanvasCall::Kind::Text:
      return "text " + PointText(call.points[0]) + " \"" + call.text + "\" colour " + std::to_string(s.color);
  }
  return {};
}

int RecordingCanvas::TextWidth(std::string_view text) const {
  return static_cast<int>(Utf8Length(text)) * kCharWidth;
}

int RecordingCanvas::TextHeight(std::string_view) const { return kCharHeight; }

std::vector<CanvasCall> RecordingCanvas::CallsOf(CanvasCall::Kind kind) const {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : calls_)
    if (c.kind == kind) out.push_back(c);
  return out;
}

std::string RecordingCanvas::Transcript() const {
  std::string out;
  for (const CanvasCall& c : calls_) out += DescribeCall(c) + "\n";
  return out;
}

void RecordingCanvas::DoClear(const CanvasRect& area, int color) {
  CanvasCall call{CanvasCall::Kind::Clear, {}, area, {}, State()};
  call.state.background = color;
  calls_.push_back(std::move(call));
}

void RecordingCanvas::DoLine(CanvasPoint from, CanvasPoint to) {
  calls_.push_back({CanvasCall::Kind::Line, {from, to}, {}, {}, State()});
}

void RecordingCanvas::DoBar(const CanvasRect& bar) {
  calls_.push_back({CanvasCall::Kind::Bar, {}, bar, {}, State()});
}

void RecordingCanvas::DoFillPolygon(std::span<const CanvasPoint> points) {
  calls_.push_back({CanvasCall::Kind::Polygon, {points.begin(), points.end()}, {}, {}, State()});
}

void RecordingCanvas::DoText(CanvasPoint anchor, std::string_view text) {
  calls_.push_back({CanvasCall::Kind::Text, {anchor}, {}, std::string(text), State()});
}
