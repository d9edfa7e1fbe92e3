#pragma once
// Help contexts of the windows and dialogs that are not analyses. An
// analysis window (and its number-of-rows dialog) and its menu item have
// its descriptor's help_context, the shell's own menu items the ones of
// the menu tree; these are the rest.
// Each has a topic of its own in the three help files.

#include <cstdint>

inline constexpr std::uint16_t hcCalculator = 9;
inline constexpr std::uint16_t hcNotepad = 10;
inline constexpr std::uint16_t hcSettings = 95;
inline constexpr std::uint16_t hcFind = 114;
inline constexpr std::uint16_t hcReplace = 115;
inline constexpr std::uint16_t hcPrinterSetup = 117;
// The file dialogs: open a text file, save the notepad as.
inline constexpr std::uint16_t hcFileDialog = 118;
// The chart screen (F1 there).
inline constexpr std::uint16_t hcChart = 119;

// Opening a line list (its menu item and file dialog) and the From line
// list dialog of the analysis windows.
inline constexpr std::uint16_t hcLineList = 130;

// The Outbreak submenu of Epidemiology, its attack-rate table (the menu
// item, its dialog and its report window; `kestravo help outbreak`) and its
// epidemic curve (the menu item and its dialog; `kestravo help epicurve`).
inline constexpr std::uint16_t hcOutbreakMenu = 180;
inline constexpr std::uint16_t hcAttackRateTable = 181;
inline constexpr std::uint16_t hcEpidemicCurve = 186;

inline constexpr std::uint16_t kDialogHelpContexts[] = {hcCalculator,   hcNotepad,      hcSettings,        hcFind,
                                                        hcReplace,      hcPrinterSetup, hcFileDialog,      hcChart,
                                                        hcLineList,     hcOutbreakMenu, hcAttackRateTable, hcEpidemicCurve};
