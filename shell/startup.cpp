#include "shell/startup.h"

#include <algorithm>
#include <cmath>

#include "numeric/conf_level.h"
#include "platform/os/user_directories.h"
#include "shell/configuration.h"
#include "shell/language_resources.h"
#include "ui/conversions.h"

namespace {

// Half a unit of the last decimal the file keeps, and a little for the
// binary representation of the decimal text.
bool SameZ(long double a, long double b) { return std::fabs(a - b) <= 0.00005L * (1 + 1e-9L); }
bool SameAlpha(long double a, long double b) { return std::fabs(a - b) <= 0.0000005L * (1 + 1e-9L); }

// The row whose Z, alpha risk and caption are those of `s`, up to the
// digits the file keeps; -1 when none is.
int AgreeingRow(const Settings& s) {
  for (int row = 0; row < kConfLevelCount; ++row) {
    long double alpha = 0, z = 0;
    std::string caption;
    GetConfLevel(row, alpha, z, caption);
    if (SameZ(s.ZValue, z) && SameAlpha(s.AlphaRisk, alpha) && s.ConfidenceText == caption) return row;
  }
  return -1;
}

std::string NoSpaces(std::string s) {
  RemoveSpaces(s);
  return s;
}

void TakeRow(Settings& s, int row) {
  s.AlphaIndex = static_cast<std::uint16_t>(row);
  GetConfLevel(row, s.AlphaRisk, s.ZValue, s.ConfidenceText);
}

}  // namespace

void RestoreConfidenceDigits(Settings& s, bool index_read) {
  constexpr int kDefaultRow = 1;
  // Three settings that name one level outweigh its rank alone: a damaged
  // rank line must not move every analysis to another level.
  if (const int row = AgreeingRow(s); row >= 0) return TakeRow(s, row);
  // A garbled number reads as 0: limits computed with Z = 0 would collapse
  // onto the estimate, so the level is taken whole from a row instead.
  const bool garbled = !(s.ZValue > 0 && std::isfinite(s.ZValue)) || !(s.AlphaRisk > 0 && s.AlphaRisk < 1) ||
                       s.ConfidenceText.empty();
  const bool known_row = index_read && s.AlphaIndex < kConfLevelCount;
  if (garbled) return TakeRow(s, known_row ? s.AlphaIndex : kDefaultRow);
  if (s.AlphaIndex >= kConfLevelCount) return;
  // Z, the alpha risk and the caption disagree with each other: limits
  // would print under the wrong label, so the row the index names is taken
  // whole (the default row when the index itself could not be read).
  TakeRow(s, known_row ? s.AlphaIndex : kDefaultRow);
}

bool PrepareStartup(Settings& settings, StartupFiles& files, std::string* message, std::string* detail) {
  settings.ProgramDir = ProgramDirectory();
  files.config_path = UserConfigurationPath();
  // There is no terminal to beep on yet: count the bad numbers instead.
  files.config_beeps = 0;
  SetBeepHandler([&files] { ++files.config_beeps; });
  const ConfigurationSource source = LoadConfiguration(settings, files.config_path, settings.ProgramDir,
                                                      &files.config_problem, &files.config_unread);
  SetBeepHandler({});
  files.config_read = source == ConfigurationSource::User      ? files.config_path
                      : source == ConfigurationSource::Program ? settings.ProgramDir + kConfigurationFileName
                                                               : std::string();
  constexpr int kZLine = 3, kIndexLine = 6, kResourceLine = 8, kPortLine = 9;
  auto unread = [&files](int line) {
    return std::any_of(files.config_unread.begin(), files.config_unread.end(),
                       [line](const ConfigurationLine& l) { return l.line == line; });
  };
  // An empty language file name would send the search to its fallbacks,
  // whose order ends in French, and an empty port is no printer: a damaged
  // line keeps the default language and port.
  if (unread(kResourceLine)) settings.ResourceFile = Settings{}.ResourceFile;
  if (unread(kPortLine)) settings.PrinterPort = Settings{}.PrinterPort;
  const Settings as_read = settings;
  RestoreConfidenceDigits(settings, !unread(kIndexLine));
  // The confidence lines that start-up replaced to agree with the others
  // are told about with the unreadable ones.
  if (!files.config_read.empty()) {
    const bool changed[] = {!SameZ(as_read.ZValue, settings.ZValue), as_read.ConfidenceText != settings.ConfidenceText,
                            !SameAlpha(as_read.AlphaRisk, settings.AlphaRisk), as_read.AlphaIndex != settings.AlphaIndex};
    const std::string read[] = {NoSpaces(RealToStr(as_read.ZValue, 0, 4)), as_read.ConfidenceText,
                                NoSpaces(RealToStr(as_read.AlphaRisk, 0, 6)), IntToStr(as_read.AlphaIndex)};
    for (int line = kZLine; line <= kIndexLine; ++line)
      if (changed[line - kZLine] && !unread(line)) files.config_unread.push_back({line, read[line - kZLine], false});
    std::sort(files.config_unread.begin(), files.config_unread.end(),
              [](const ConfigurationLine& a, const ConfigurationLine& b) { return a.line < b.line; });
  }
  files.search = SearchPath::FromEnvironment(settings.ProgramDir);
  std::string refused;
  if (!OpenStartupLanguage(settings, files.search, &refused)) {
    if (message) *message = kNoResourceMessage;
    if (detail) *detail = refused;
    return false;
  }
  // The other languages' files (the menu shows those found) are looked for
  // beside the one in force first.
  files.search = files.search.Preferring(settings.ResourceDir);
  files.language_problem = refused;
  files.config_at_start = FormatConfiguration(settings);
  return true;
}
