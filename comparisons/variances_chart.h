#pragma once
// The chart of the comparison of two variances: the normal curves of the
// larger and the smaller variance, both centred on 0, over -4 to +4
// standard deviations of the larger, scaled so that the narrower reaches
// the top; a dotted line marks 0 and a caption in each curve's colour
// names its variance.

class Canvas;
class GraphText;

void VariancesChart(const GraphText& graph, Canvas& canvas);
