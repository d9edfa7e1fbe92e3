/*
 * Turns each drawing request into a CanvasCall appended to calls_, and turns such calls back into
 * text. Each entry holds its own copy of State(), so changing colours or fills later leaves
 * earlier entries as they were. The geometry is kept as received, with no cutting to the viewport
 * here. Transcript and CallsOf read the list in drawing order, and DescribeCall relies on the
 * fields being filled the way the Do methods fill them.
 */
#include "platform/canvas/recording_canvas.h"

#include "platform/utf8.h"

namespace {

std::string PointText(CanvasPoint p) {
  std::string out = std::to_string(p.x);
  out += ',';
  out += std::to_string(p.y);
  return out;
}

std::string RectText(const CanvasRect& r) {
  std::string out = PointText({r.x1, r.y1});
  out += '-';
  out += PointText({r.x2, r.y2});
  return out;
}

// The pattern is printed as its enum number, so reordering FillPattern changes these texts.
std::string FillText(const CanvasState& s) {
  std::string out = "fill ";
  out += std::to_string(static_cast<int>(s.fillPattern));
  out += '/';
  out += std::to_string(s.fillColor);
  return out;
}

}  // namespace

std::string DescribeCall(const CanvasCall& call) {
  const CanvasState& s = call.state;
  std::string out;
  switch (call.kind) {
    case CanvasCall::Kind::Clear:
      out = "clear ";
      out += RectText(call.rect);
      out += " colour ";
      out += std::to_string(s.background);
      break;
    case CanvasCall::Kind::Line:
      out = "line ";
      out += PointText(call.points[0]);
      out += '-';
      out += PointText(call.points[1]);
      out += " colour ";
      out += std::to_string(s.color);
      if (s.lineStyle == LineStyle::Dotted) out += " dotted";
      if (s.thickness == LineThickness::Thick) out += " thick";
      break;
    case CanvasCall::Kind::Bar:
      out = "bar ";
      out += RectText(call.rect);
      out += ' ';
      out += FillText(s);
      break;
    case CanvasCall::Kind::Polygon:
      out = "polygon";
      for (const CanvasPoint& p : call.points) {
        out += ' ';
        out += PointText(p);
      }
      out += ' ';
      out += FillText(s);
      break;
    case CanvasCall::Kind::Text:
      out = "text ";
      out += PointText(call.points[0]);
      out += " \"";
      out += call.text;
      out += "\" colour ";
      out += std::to_string(s.color);
      break;
    case CanvasCall::Kind::Beep:
      out = "beep";
      break;
  }
  return out;
}

int RecordingCanvas::TextWidth(std::string_view text) const {
  return static_cast<int>(Utf8Length(text)) * kCharWidth;
}

int RecordingCanvas::TextHeight(std::string_view) const { return kCharHeight; }

// Returns copies, which outlive a Forget(), unlike the reference from Calls().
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

// The clearing colour is an argument, not part of the state, so it goes into the copy's
// background, where DescribeCall looks for it; the canvas's own state is untouched.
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

// The span only borrows the corners, so they are copied into the call.
void RecordingCanvas::DoFillPolygon(std::span<const CanvasPoint> points) {
  calls_.push_back({CanvasCall::Kind::Polygon, {points.begin(), points.end()}, {}, {}, State()});
}

void RecordingCanvas::DoText(CanvasPoint anchor, std::string_view text) {
  calls_.push_back({CanvasCall::Kind::Text, {anchor}, {}, std::string(text), State()});
}

void RecordingCanvas::DoBeep() { calls_.push_back({CanvasCall::Kind::Beep, {}, {}, {}, State()}); }
