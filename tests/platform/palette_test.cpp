// Colours: every view's entries lead to the right application palette
// entry, whatever the palette holds.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/views/button.h"
#include "platform/views/cluster.h"
#include "platform/views/dialog.h"
#include "platform/views/input_line.h"
#include "platform/views/label.h"
#include "platform/views/static_text.h"
#include "test_app.h"

namespace {

// With an application palette whose entry i holds the byte i, a cell's
// attribute is the number of the entry it was drawn with.
std::vector<std::uint8_t> IdentityPalette() {
  std::vector<std::uint8_t> p(kAppPaletteSize);
  std::iota(p.begin(), p.end(), std::uint8_t{1});
  return p;
}

TEST(Palette, ViewsDrawWithTheirApplicationEntries) {
  MemoryTerminal term;
  TestApp app(term);
  app.SetPalette(IdentityPalette());
  auto* blue = app.GetDesktop()->Insert(std::make_unique<Window>(Rect(40, 10, 70, 20), "Blue"));
  auto* cyan = app.GetDesktop()->Insert(std::make_unique<Window>(Rect(45, 12, 75, 22), "Cyan"));
  cyan->palette = wpCyanWindow;
  (void)blue;
  auto* d = app.GetDesktop()->Insert(std::make_unique<Dialog>(Rect(0, 0, 40, 12), "Dialog"));
  auto* line = d->Insert(std::make_unique<InputLine>(Rect(12, 2, 30, 3), 10));
  d->Insert(std::make_unique<Label>(Rect(2, 2, 11, 3), "~N~ame", line));
  d->Insert(std::make_unique<StaticText>(Rect(2, 4, 20, 5), "Static"));
  d->Insert(std::make_unique<RadioButtons>(Rect(2, 6, 20, 8), std::vector<std::string>{"~A~", "~B~"}));
  d->Insert(std::make_unique<Button>(Rect(22, 8, 34, 10), "~G~o", cmOK));
  line->Focus();
  app.Redraw();
  struct Probe {
    const char* what;
    int x, y;
    std::uint8_t entry;
  };
  const Probe probes[] = {
      {"desktop background", 79, 5, 1},
      {"menu bar", 20, 0, 2},
      {"menu hot key", 4, 0, 4},
      {"status line", 70, 24, 2},
      {"status hot key", 1, 24, 4},
      {"blue window frame, passive", 40, 11, 8},
      {"cyan window frame, passive", 45, 13, 16},
      {"dialog frame, active", 0, 5, 33},
      {"dialog close icon", 3, 1, 34},
      {"label of the focused line", 4, 3, 39},
      {"label hot key", 3, 3, 40},
      {"static text", 3, 5, 37},
      {"cluster", 4, 7, 47},
      {"cluster shortcut", 7, 7, 49},
      {"button face", 24, 9, 41},
      {"button hot key", 26, 9, 45},
      {"button shadow", 33, 10, 46},
      {"input line", 20, 3, 50},
  };
  for (const Probe& p : probes) EXPECT_EQ(term.AttrAt(p.x, p.y), p.entry) << p.what;
}

TEST(Palette, MonochromeBytesShowAsTheyAre) {
  // The first entries of a monochrome palette: desktop, menu normal,
  // disabled, shortcut.
  std::vector<std::uint8_t> mono(kAppPaletteSize, 0x07);
  mono[0] = 0x70;
  mono[1] = 0x07;
  mono[3] = 0x0F;
  MemoryTerminal term;
  TestApp app(term);
  app.SetPalette(mono);
  app.Redraw();
  EXPECT_EQ(term.AttrAt(79, 5), 0x70);
  EXPECT_EQ(term.AttrAt(20, 0), 0x07);
  EXPECT_EQ(term.AttrAt(4, 0), 0x0F);
}

}  // namespace
