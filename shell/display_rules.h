#pragma once
// Which display commands are open in a given display state, and the width
// of window shadows. The palette items work only at 25 lines; the 25 / 43-50
// line switch only with the colour palette, and always when the screen is
// tall, so that a black-and-white or monochrome user at 43/50 lines can come
// back to 25 lines and reach the palettes again.

#include <cstdint>

#include "shell/app_palettes.h"

struct DisplayState {
  PaletteKind palette = PaletteKind::Colour;
  bool tall = false;  // 43/50 lines (ScreenMode bit 0x100)

  bool PaletteCommandsEnabled() const { return !tall; }
  bool LineSwitchEnabled() const { return palette == PaletteKind::Colour || tall; }
  int ShadowWidth() const { return tall ? 1 : 2; }
};

inline constexpr std::uint16_t kTallScreenBit = 0x100;
