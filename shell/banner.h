#pragma once
// The picture behind every window: the desktop filled with "▓", the framed
// banner that spells KESTRAVO in block letters, centred, and the little
// staircase in the bottom-right corner.

#include <cstdint>

#include "platform/terminal/screen_cell.h"

inline constexpr int kBannerWidth = 62;
inline constexpr int kBannerHeight = 13;

// Draws the whole background into `grid` (the desktop's size) in `attr`.
// On 80 columns the banner starts at column 9; on other widths it stays
// centred. Parts that do not fit are cut.
void DrawBackground(CellGrid& grid, std::uint8_t attr);

// The banner frame's top-left cell on a desktop of `width` by `height`.
int BannerLeft(int width);
int BannerTop(int height);
