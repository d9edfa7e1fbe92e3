/*
 * Runs the chart screen on the application's terminal. Show passes the caller's drawing function
 * to ShowFullScreen and uses ChartKeyOf twice, first to decide which key ends the showing and then
 * to turn that key into the result. Size and colours are asked for afresh on each call, so nothing
 * is cached here.
 */
#include "graphics/application_chart_display.h"

#include "platform/terminal/key_codes.h"
#include "platform/views/application.h"
#include "ui/settings.h"

std::optional<ChartKey> ChartKeyOf(const KeyEvent& key) {
  if (key.code == kbEnter) return ChartKey::Enter;
  if (key.code == kbEsc) return ChartKey::Escape;
  if (key.code == kbF1) return ChartKey::Help;
  // The letters count only with kbNoKey, the code that typed characters carry.
  if (key.code == kbF2 || (key.code == kbNoKey && (key.ch == U's' || key.ch == U'S'))) return ChartKey::Save;
  return std::nullopt;
}

int ApplicationChartDisplay::Columns() const { return app_.ScreenSize().x; }

int ApplicationChartDisplay::Rows() const { return app_.ScreenSize().y; }

int ApplicationChartDisplay::ColorCount() const { return CurrentSettings().PaletteChoice == 1 ? 2 : 16; }

ChartKey ApplicationChartDisplay::Show(const ChartRender& render) {
  const KeyEvent key = app_.ShowFullScreen([&](Point size) { return render(size.x, size.y); },
                                           [](const KeyEvent& k) { return ChartKeyOf(k).has_value(); });
  // The application answers Esc when the terminal's input has ended.
  return ChartKeyOf(key).value_or(ChartKey::Escape);
}

void ApplicationChartDisplay::Restore() { app_.Redraw(); }
