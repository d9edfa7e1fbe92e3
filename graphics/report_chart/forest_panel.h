#pragma once
// The one panel of estimates that every report-style chart uses: rows of an
// estimate with its confidence limits on a shared numbered axis (a forest
// plot). Each row has its label on the left, its mark on the axis with the
// limits as a whisker, and its value and limits written on the right. The
// marks: a square (a stratum, its area in proportion to its weight), a
// diamond spanning the limits (a summary), a dot (a mean, a kappa) or a bar
// from the axis's origin (a rate or a percentage). A limit beyond the
// axis's end runs to the end and ends in an arrow; a value the axis cannot
// show (a ratio of 0) is an arrow at that end, with no mark. The line of no
// effect, when given, is drawn across all rows.

#include <optional>
#include <string>
#include <vector>

#include "graphics/report_chart/value_axis.h"
#include "platform/canvas/canvas.h"

struct ForestRow {
  enum class Mark { Square, Diamond, Dot, Bar };
  std::string label;
  std::optional<double> value, lower, upper;
  Mark mark = Mark::Square;
  // A square's area relative to the largest: its weight over the largest
  // weight, in [0, 1].
  double size = 1;
  std::string text;         // on the right: "2.00 (0.71, 5.64)"
  bool ruleAbove = false;   // a thin line above the row (before the crude and summary rows)
};

struct ForestPanel {
  std::string heading;      // over the panel, on the left
  std::string textHead;     // over the texts on the right ("RR (95% CI)")
  bool logScale = false;
  std::optional<double> reference;  // the line of no effect: 1 for ratios, 0 for differences
  double origin = 0;        // where bars start (clamped to the axis)
  std::string caption;      // under the axis
  std::string note;         // under the caption, on the left (the homogeneity test)
  std::vector<ForestRow> rows;

  // The axis the rows need: their values and limits and the reference.
  ValueAxis Axis() const;
  // Draws the panel within `area`; the label column is at least
  // `labelWidth` pixels wide and the text column `textWidth` (so that
  // stacked panels line up their axes).
  void Draw(Canvas& canvas, const CanvasRect& area, int labelWidth = 0, int textWidth = 0) const;
  // The width the labels need on `canvas`.
  int LabelWidth(const Canvas& canvas) const;
  // The width the right-hand texts need on `canvas`.
  int TextWidth(const Canvas& canvas) const;
  static int TextGap(const Canvas& canvas);
};

// "2.00 (0.71, 5.64)": the value and its limits with `decimals` decimals,
// `unit` after each ("%"); "—" for a value not computed and the limits left
// out when not computed.
std::string EstimateText(std::optional<double> value, std::optional<double> lower, std::optional<double> upper,
                         int decimals, const std::string& unit = "");
// A disc of `radius` pixels around (x, y) in the fill colour: a dot mark.
void FillDisc(Canvas& canvas, int x, int y, int radius);

// `v` with `decimals` decimals ("-2.27").
std::string FixedText(double v, int decimals);

// The panels stacked down `area`, each band as high as its rows need (two
// lines more for its heading and axis), their label columns as wide as the
// widest and their text columns too, so that their axes start and end on
// one column.
void DrawForestPanels(Canvas& canvas, const CanvasRect& area, const std::vector<ForestPanel>& panels);
