#pragma once
// The normal curve of the last computation: the bell over eight standard
// deviations, the cuts at x1 and x2 marked, and the three areas written on
// each side of them.

class Canvas;
class GraphText;

// Draws from the texts NormalReport left (normal_report.h); nothing before
// a computation (the standard deviation text empty or 0).
void NormalChart(const GraphText& graph, Canvas& canvas);
