#pragma once
// The chart of an r x c table: its title, the chi-square's result line and
// the table's counts as three-dimensional bars scaled to the largest count.

class Canvas;
class GraphText;

void RxCChart(const GraphText& graph, Canvas& canvas);
