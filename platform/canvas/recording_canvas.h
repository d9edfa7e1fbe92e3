#pragma once
// A canvas that draws nothing and keeps every shape it is asked for, in
// absolute pixels and with the state it was drawn in, so tests can check a
// chart's geometry. Text metrics are those of a fixed 8 x 8 cell font.

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

struct CanvasCall {
  enum class Kind { Clear, Line, Bar, Polygon, Text, Beep };
  Kind kind = Kind::Line;
  std::vector<CanvasPoint> points;  // line: from, to; polygon: its corners; text: anchor
  CanvasRect rect;                  // clear and bar
  std::string text;
  CanvasState state;
};

// One line per call, for failure messages: "bar 10,10-20,30 fill 11/4";
// a beep is "beep".
std::string DescribeCall(const CanvasCall& call);

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width, int height, int colorCount = 16) : Canvas(width, height, colorCount) {}

  static constexpr int kCharWidth = 8;
  static constexpr int kCharHeight = 8;
  int TextWidth(std::string_view text) const override;
  int TextHeight(std::string_view text) const override;

  const std::vector<CanvasCall>& Calls() const { return calls_; }
  // The calls of one kind, in order.
  std::vector<CanvasCall> CallsOf(CanvasCall::Kind kind) const;
  // Every call described, one per line.
  std::string Transcript() const;
  void Forget() { calls_.clear(); }

 protected:
  void DoClear(const CanvasRect& area, int color) override;
  void DoLine(CanvasPoint from, CanvasPoint to) override;
  void DoBar(const CanvasRect& bar) override;
  void DoFillPolygon(std::span<const CanvasPoint> points) override;
  void DoText(CanvasPoint anchor, std::string_view text) override;
  void DoBeep() override;

 private:
  std::vector<CanvasCall> calls_;
};
