#pragma once
// Every command number of the program, framework and application alike, in
// one place. Numbers below 100 are the framework's own; the rest are
// Kestravo's menu, window and broadcast commands.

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

  // Analysis window frame.
  cmCompute = 1012,
  cmClearForm = 1015,
  cmPrintResults = 1016,
  cmToNotepad = 1020,
  cmFieldError = 11060,  // broadcast: an entry field refused its value (infoPtr: the message)
  cmLanguageChanged = 11061,  // broadcast to the desktop: texts come from a new language file

  // Analyses, by menu.
  cmSurveyProportion = 1001,
  cmSurveyProportionScore = 1076,
  cmClusterSurvey = 1080,
  cmSurveyMean = 1073,
  cmMedianRank = 1074,
  cmSeveralPercentages = 1072,
  cmChiSquareRxC = 1005,
  cmTrend = 1063,
  cmRidit = 1082,
  cmSeveralRates = 1078,
  cmKappa = 1081,
  cmCaptureRecapture = 1083,
  cmMeans = 1026,
  cmTwoVariances = 1067,
  cmCohort2x2 = 1003,
  cmPersonTime = 1023,
  cmStratifiedCohort = 1069,
  cmStratifiedPersonTime = 1071,
  cmCaseControl2x2 = 1004,
  cmMatched1to1 = 1021,
  cmMatched1to2 = 1024,
  cmStratifiedOddsRatio = 1070,
  cmVaccineScreening = 1047,
  cmCohortVaccine = 1054,
  cmCaseControlVaccine = 1053,
  cmMatched1to1Vaccine = 1055,
  cmMatched1to2Vaccine = 1079,
  cmScreeningTest = 1025,
  cmSurveySampleSize = 1050,
  cmSampleSizePercentages = 1092,
  cmSampleSizeCohort = 1048,
  cmSampleSizeCaseControl = 1049,
  cmPowerCohort = 1060,
  cmPowerCaseControl = 1061,
  cmRandomTable = 1087,
  cmRandomSample = 1088,
  cmChiSquareProbability = 1022,
  cmStudentTProbability = 1068,
  cmBinomial = 1046,
  cmPoisson = 1051,
  cmNormal = 1052,
  cmFisherExact = 1006,
  cmPermutations = 1062,
};
