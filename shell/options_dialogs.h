#pragma once
// The two dialogs of the options menu, run modally on the desktop.

#include <cstdint>
#include <string>

class Group;

// The settings dialog: the five alpha risks (10 %, 5 %, 1 %, 0.1 %,
// 0.01 %), starting at `alpha_index` (0..4). False when cancelled; else
// `alpha_index` holds the choice.
bool RunSettingsDialog(Group& desktop, std::uint16_t& alpha_index);

// The printer set-up's choice of a file (after LPT1..LPT3).
inline constexpr std::uint16_t kPrinterFileChoice = 3;

// The printer set-up dialog: the port (0..2 for LPT1..LPT3, or
// kPrinterFileChoice with its `file` name) and the initialisation string
// (at most 255 characters, as typed). Tab follows the rows from the top
// (string, port, file name, buttons); the port has the focus first, and
// typing a file name chooses the file. False when cancelled; else all three
// hold what the user left in the dialog.
bool RunPrinterDialog(Group& desktop, std::uint16_t& port_index, std::string& file, std::string& init);
