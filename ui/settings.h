#pragma once
// The user's settings: the program's, read from the configuration file at
// start-up, changed by the options commands and read by every computation
// (confidence level, alpha risk) and by printing; a thread may hold its own
// for a while (ui/services.h).

#include <cstdint>
#include <string>

struct Settings {
  std::uint16_t ScreenMode = 3;     // 3 = 25 lines; bit 0x100 = 43/50 lines
  std::uint8_t PaletteChoice = 3;   // 1 monochrome, 2 black and white, 3 colour
  long double ZValue = 1.96L;       // normal deviate of the confidence level
  std::string ConfidenceText = "95%";  // at most 6 characters
  long double AlphaRisk = 0.05L;
  std::uint16_t AlphaIndex = 1;     // 0..4 in the settings dialog's list
  std::string EnglishMark = " ";    // "√" beside the language in use
  std::string SpanishMark = " ";
  std::string FrenchMark = "√";
  std::string ResourceFile = "KESTENG.RES";
  std::string HelpFile = "KESTENG.HLP";
  std::string PrinterPort = "LPT1";
  std::uint16_t PrinterPortIndex = 0;  // 0 LPT1, 1 LPT2, 2 LPT3
  std::string PrinterInit;             // sent before each printout, with \NNN escapes
  std::string ProgramDir;
  std::string ResourceDir;
};

// The settings in force on this thread (CurrentServices().settings).
Settings& CurrentSettings();
// The confidence level as a report shows it: its label with the language's
// decimal mark ("99,9%" in French and Spanish); the settings file and the
// command lines keep the label as it is.
std::string ConfidenceLabel(const Settings& settings);
