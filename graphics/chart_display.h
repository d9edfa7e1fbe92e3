#pragma once
// What the chart screen needs of the terminal: its size in cells and its
// colours, and showing a grid of cells over the whole screen until a key.
// The application implements it (ApplicationChartDisplay); tests use a
// scripted one.

#include <functional>

#include "platform/terminal/screen_cell.h"

// The keys that end a showing of the chart.
enum class ChartKey {
  Enter,   // back to the window
  Escape,  // back to the window (also when the terminal's input has ended)
  Save,    // "S", "s" or F2: save the chart as files, then show it again
  Help,    // F1: the help of the chart screen, then the chart again
};

// Draws the chart screen for a terminal of columns x rows cells.
using ChartRender = std::function<CellGrid(int columns, int rows)>;

class ChartDisplay {
 public:
  virtual ~ChartDisplay() = default;
  virtual int Columns() const = 0;
  virtual int Rows() const = 0;
  // 16, or 2 on a monochrome screen.
  virtual int ColorCount() const = 0;
  // Shows what `render` draws over the whole screen, drawing it again for
  // the new size whenever the terminal is resized, until one of the chart
  // keys; other keys are ignored.
  virtual ChartKey Show(const ChartRender& render) = 0;
  // The chart screen is closed: the text interface is drawn again.
  virtual void Restore() = 0;
};
