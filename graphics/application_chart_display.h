#pragma once
// The chart screen on the application's terminal.

#include <optional>

#include "graphics/chart_display.h"
#include "platform/terminal/event.h"

class Application;

class ApplicationChartDisplay : public ChartDisplay {
 public:
  // `app` must outlive the display.
  explicit ApplicationChartDisplay(Application& app) : app_(app) {}

  int Columns() const override;
  int Rows() const override;
  // Two colours with the monochrome palette, else 16.
  int ColorCount() const override;
  ChartKey Show(const ChartRender& render) override;
  void Restore() override;

 private:
  Application& app_;
};

// The chart key a key press stands for: Enter, Esc, F1, F2, "s" and "S".
std::optional<ChartKey> ChartKeyOf(const KeyEvent& key);
