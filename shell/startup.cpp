#include "shell/startup.h"

#include <cmath>

#include "numeric/conf_level.h"
#include "platform/os/user_directories.h"
#include "shell/configuration.h"
#include "shell/language_resources.h"
#include "ui/conversions.h"

void RestoreConfidenceDigits(Settings& s) {
  long double alpha = 0, z = 0;
  std::string caption;
  // A garbled number reads as 0: limits computed with Z = 0 would collapse
  // onto the estimate, so the level is taken whole from its row instead.
  bool garbled = !(s.ZValue > 0 && std::isfinite(s.ZValue)) || !(s.AlphaRisk > 0 && s.AlphaRisk < 1) ||
                 s.ConfidenceText.empty();
  if (garbled) {
    constexpr std::uint16_t kDefaultRow = 1;
    if (s.AlphaIndex >= kConfLevelCount) s.AlphaIndex = kDefaultRow;
    GetConfLevel(s.AlphaIndex, s.AlphaRisk, s.ZValue, s.ConfidenceText);
    return;
  }
  if (s.AlphaIndex >= kConfLevelCount) return;
  GetConfLevel(s.AlphaIndex, alpha, z, caption);
  // Half a unit of the last decimal written, and a little for the binary
  // representation of the decimal text.
  const bool sameZ = std::fabs(s.ZValue - z) <= 0.00005L * (1 + 1e-9L);
  const bool sameAlpha = std::fabs(s.AlphaRisk - alpha) <= 0.0000005L * (1 + 1e-9L);
  // A Z that is not the one of the level's caption would print limits under
  // the wrong label: the row the index names is taken whole.
  if (!sameZ || !sameAlpha || s.ConfidenceText != caption) {
    s.ZValue = z;
    s.AlphaRisk = alpha;
    s.ConfidenceText = caption;
    return;
  }
  s.ZValue = z;
  s.AlphaRisk = alpha;
}

bool PrepareStartup(Settings& settings, StartupFiles& files, std::string* message, std::string* detail) {
  settings.ProgramDir = ProgramDirectory();
  files.config_path = UserConfigurationPath();
  // There is no terminal to beep on yet: count the bad numbers instead.
  files.config_beeps = 0;
  SetBeepHandler([&files] { ++files.config_beeps; });
  LoadConfiguration(settings, files.config_path, settings.ProgramDir, &files.config_problem);
  SetBeepHandler({});
  RestoreConfidenceDigits(settings);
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
