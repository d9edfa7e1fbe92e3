#pragma once
// The three application palettes: colour, black and white, monochrome. Entry
// n (from 1) of a palette is the PC attribute byte of the views that map to
// it; the numbering is the framework's application palette.

#include <array>
#include <cstdint>

using AppPalette = std::array<std::uint8_t, 135>;

// The numbers are what the settings file stores as PaletteChoice.
enum class PaletteKind : std::uint8_t { Monochrome = 1, BlackWhite = 2, Colour = 3 };

const AppPalette& PaletteFor(PaletteKind kind);
