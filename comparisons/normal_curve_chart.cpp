/*
 * Plots a normal density as a chain of straight segments, each starting where the last one ended,
 * with its height taken as a fraction of the caller's peak.
 */
#include "comparisons/normal_curve_chart.h"

#include "graphics/graphics.h"
#include "numeric/distributions.h"

void DrawNormalCurve(Canvas& canvas, long double sigma, long double mean, long double from, long double step,
                     int segments, long double peak) {
  const long double width = 1300.0L / segments;
  long double previous = 900;
  for (int j = 1; j <= segments; ++j) {
    const long double y = 900 - 800 * NormalDensity(sigma, mean, from + j * step) / peak;
    ScaledLine(canvas, 100 + width * (j - 1), previous, 100 + width * j, y);
    previous = y;
  }
}
