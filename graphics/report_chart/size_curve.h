#pragma once
// The sample size and power analyses' chart in the report style: the size
// (or the power) the analysis computes, drawn against the effect to detect
// over a range around the value asked, that point marked with its value.
// The curve is the analysis's own computation, run through its descriptor
// at each effect of the range with every other value as entered: no size
// formula is repeated here, and no analysis folder is reached.

#include <cstddef>
#include <functional>
#include <string>

#include "platform/canvas/canvas.h"
#include "ui/chart_input.h"

struct SizeCurveSpec {
  std::size_t effect = 0;      // the field varied: a ratio, or a value compared with `reference`
  bool ratio = true;           // a ratio, varied in proportion on either side of 1
  std::size_t reference = 0;   // for a difference: the field of the value it is compared with
  std::string result;          // the recorded number drawn: "total" or "power"
  int result_key = 0;          // its caption's text key
};

// Points of the curve, evenly spread from 0.35 to 2 times the asked
// distance from no effect (in logarithms for a ratio), within the field's
// range; effects the computation refuses are left out.
inline constexpr int kSizeCurvePoints = 41;

std::function<void(const ChartInput&, Canvas&)> SizeCurveChart(const SizeCurveSpec& spec);
