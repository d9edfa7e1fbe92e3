#pragma once
// What the chart screen needs of the terminal: its size in cells and its
// colours, and showing a grid of cells over the whole screen until a key.
// The terminal front end implements it; tests use a scripted one.

#include "platform/terminal/screen_cell.h"

// The keys the chart screen tells apart.
enum class ChartKey {
  Enter,   // Enter: back to the window
  Escape,  // Esc: back to the window
  Save,    // "S", "s" or F2: save the chart as files
  Resize,  // the terminal changed size: draw again
  Other,
};

class ChartDisplay {
 public:
  virtual ~ChartDisplay() = default;
  virtual int Columns() const = 0;
  virtual int Rows() const = 0;
  // 16, or 2 on a terminal without colours.
  virtual int ColorCount() const = 0;
  // Shows `grid` (Columns() x Rows()) over the whole screen and waits for
  // the next key.
  virtual ChartKey ShowUntilKey(const CellGrid& grid) = 0;
  // The chart screen is closed: the text interface is drawn again.
  virtual void Restore() = 0;
};
