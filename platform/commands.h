#pragma once
// The command numbers of the framework and of the application's shell and
// windows. Numbers below 100 are the framework's own; the rest are
// Kestravo's menu, window and broadcast commands. The analyses' menu
// commands are ui/analysis_commands.h.

#include <cstdint>

enum Command : std::uint16_t {
  // Framework.
  cmValid = 0,
  cmQuit = 1,
  cmError = 2,
  cmMenu = 3,
  cmClose = 4,
  cmZoom = 5,
  cmResize = 6,
  cmNext = 7,
  cmPrev = 8,
  cmHelp = 9,
  cmOK = 10,
  cmCancel = 11,
  cmYes = 12,
  cmNo = 13,
  cmDefault = 14,
  // Framework broadcasts and internal commands.
  cmReleasedFocus = 40,      // Valid() asked when the focus leaves a view
  cmCommandSetChanged = 41,  // broadcast at idle after the command set changed
  cmSelectWindowNum = 42,    // broadcast: the window numbered infoInt comes forward
  cmScrollBarChanged = 43,   // broadcast: infoPtr is the scroll bar whose value changed
  cmScrollBarClicked = 44,   // broadcast: infoPtr is the scroll bar clicked
  cmGrabDefault = 45,        // broadcast: a button takes the default role (Enter)
  cmReleaseDefault = 46,     // broadcast: ... and gives it back
  cmRecordHistory = 47,      // broadcast: input lines store their text in their history
  cmListItemSelected = 48,   // broadcast: infoPtr is the list whose item was chosen
  // Editor.
  cmCut = 20,
  cmCopy = 21,
  cmPaste = 22,
  cmUndo = 23,
  cmClear = 24,
  cmRedo = 25,
  cmSave = 80,
  cmSaveAs = 81,
  cmFind = 82,
  cmReplace = 83,
  cmSearchAgain = 84,

  // Options.
  cmMonochromePalette = 102,
  cmColourPalette = 103,
  cmBlackWhitePalette = 104,
  cmToggleLines = 105,
  cmFrench = 106,
  cmEnglish = 107,
  cmGraph = 108,
  cmSpanish = 109,
  cmSettings = 1000,
  cmPrinterSetup = 1084,

  // Utilities.
  cmAbout = 1008,
  cmCalculator = 1009,
  cmCalcButton = 100,    // broadcast: a calculator button was pressed (infoPtr: the button)
  cmDosShell = 1014,
  cmCloseAll = 1032,
  cmOpenFile = 1040,
  cmSaveAndExit = 1066,
  cmFindNotepad = 1086,  // broadcast: the notepad window answers
  cmNotepad = 1089,
  cmOpenLineList = 1100,  // read a line list and keep it for the session
  cmAttackRateTable = 1140,  // the attack-rate table of the line list open
  cmEpidemicCurve = 1145,  // the epidemic curve of the line list read

  // Analysis window frame.
  cmCompute = 1012,
  cmClearForm = 1015,
  cmPrintResults = 1016,
  cmToNotepad = 1020,
  cmFromLineList = 1101,  // fill the window's cells from the line list read
  cmFieldError = 11060,  // broadcast: an entry field refused its value (infoPtr: the message)
  cmLanguageChanged = 11061,  // broadcast to the desktop: texts come from a new language file
};
