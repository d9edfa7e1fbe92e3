#include "shell/configuration.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/os/atomic_file.h"
#include "platform/os/bounded_read.h"
#include "platform/os/file_search.h"
#include "platform/os/user_directories.h"
#include "platform/utf8.h"
#include "ui/conversions.h"

namespace {

constexpr int kLineCount = 11;

// The comments written after each value, in line order.
constexpr const char* kComments[kLineCount] = {
    "[VGA/EGA screen mode 3=25 lines, 269=43/50 linesk]",
    "[Palette: 1=Monochrome, 2=Black and White, 3=Color]",
    "[Z default value ]",
    "[Range of confidence interval]",
    "[Alpha risk]",
    "[Rank of alpha risk in list of choices]",
    "[Default language]",
    "[Name of default ressource file]",
    "[Port string]",
    "[Port for printer 0=LPT1, 1=LPT2, 2=LPT3]",
    "[Initialization string for printer]",
};

constexpr char kMarkByte = '\xFB';  // "√" in the file's single-byte form
constexpr const char* kMark = "√";
constexpr std::size_t kMaxText = 255;

// The first kLineCount lines of `text`, ends removed; *present (when given)
// is how many the text holds.
std::vector<std::string> SplitLines(std::string_view text, std::size_t* present = nullptr) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size() && lines.size() < kLineCount) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    pos = end + 1;
  }
  if (present) *present = lines.size();
  lines.resize(kLineCount);
  return lines;
}

std::string ValueOf(const std::string& line) {
  std::size_t bracket = line.find('[');
  return bracket == std::string::npos ? std::string() : line.substr(0, bracket);
}

// The marks as single characters: byte 251 is "√"; any other byte that is
// not UTF-8 reads as a space.
std::vector<std::string> MarkCharacters(const std::string& value) {
  std::vector<std::string> marks;
  for (std::size_t i = 0; i < value.size() && marks.size() < 3;) {
    auto c = static_cast<unsigned char>(value[i]);
    // Tested before the UTF-8 lengths: 0xFB matches none of the lead-byte patterns and would
    // otherwise turn into a space.
    if (value[i] == kMarkByte) {
      marks.emplace_back(kMark);
      ++i;
      continue;
    }
    std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    // Length 0 means a byte that cannot start a character. A bad or cut-off sequence uses up one
    // byte and gives one space, so the bytes FB 20 E2 read as "√", " ", " ".
    bool valid = len > 0 && i + len <= value.size();
    for (std::size_t k = 1; valid && k < len; ++k)
      valid = (static_cast<unsigned char>(value[i + k]) & 0xC0) == 0x80;
    marks.push_back(valid ? value.substr(i, len) : std::string(" "));
    i += valid ? len : 1;
  }
  marks.resize(3, " ");
  return marks;
}

std::string MarkForFile(const std::string& mark) { return mark == kMark ? std::string(1, kMarkByte) : mark; }

// A "[" would end the value on reading and lose the rest of the string, so
// it is written as the escape "\091", which printing decodes back to "[":
// the printer gets the same bytes after a restart.
std::string InitForFile(const std::string& init) {
  std::string out;
  for (char c : init) out += c == '[' ? std::string("\\091") : std::string(1, c);
  return out;
}

}  // namespace

std::string FormatConfiguration(const Settings& s) {
  const std::string values[kLineCount] = {
      IntToStr(s.ScreenMode),
      IntToStr(s.PaletteChoice),
      RealToPointStr(s.ZValue, 7, 4),
      s.ConfidenceText,
      RealToPointStr(s.AlphaRisk, 10, 6),
      IntToStr(s.AlphaIndex),
      MarkForFile(s.EnglishMark) + MarkForFile(s.SpanishMark) + MarkForFile(s.FrenchMark),
      FileNameOf(s.ResourceFile),
      s.PrinterPort,
      IntToStr(s.PrinterPortIndex),
      InitForFile(s.PrinterInit),
  };
  std::string out;
  for (int i = 0; i < kLineCount; ++i) out += values[i] + kComments[i] + "\r\n";
  return out;
}

namespace {

// The lines, counted from 0, whose values are numbers: screen mode, palette,
// Z, alpha risk, its rank and the printer port number.
constexpr bool kIntegerLine[kLineCount] = {true, true, false, false, false, true, false, false, false, true, false};
constexpr bool kRealLine[kLineCount] = {false, false, true, false, true, false, false, false, false, false, false};

bool Readable(const std::string& line, const std::string& value, int index) {
  if (line.find('[') == std::string::npos) return false;
  if (kIntegerLine[index]) return ReadInt(value).has_value();
  if (kRealLine[index]) return ReadReal(value).has_value();
  return true;
}

}  // namespace

void ParseConfiguration(std::string_view text, Settings& s, std::vector<ConfigurationLine>* unread) {
  std::size_t present = 0;
  std::vector<std::string> lines = SplitLines(text, &present);
  std::string v[kLineCount];
  for (int i = 0; i < kLineCount; ++i) v[i] = ValueOf(lines[static_cast<std::size_t>(i)]);
  if (unread) {
    for (int i = 0; i < kLineCount; ++i) {
      const auto at = static_cast<std::size_t>(i);
      if (at >= present) unread->push_back({i + 1, {}, true});
      else if (!Readable(lines[at], v[i], i)) unread->push_back({i + 1, lines[at], false});
    }
  }

  s.ScreenMode = static_cast<std::uint16_t>(StrToInt(v[0]));
  s.PaletteChoice = static_cast<std::uint8_t>(StrToInt(v[1]));
  s.ZValue = StrToReal(v[2]);
  s.ConfidenceText = Utf8Prefix(v[3], 6);
  RemoveSpaces(s.ConfidenceText);
  s.AlphaRisk = StrToReal(v[4]);
  s.AlphaIndex = static_cast<std::uint16_t>(StrToInt(v[5]));
  std::vector<std::string> marks = MarkCharacters(v[6]);
  s.EnglishMark = marks[0];
  s.SpanishMark = marks[1];
  s.FrenchMark = marks[2];
  s.ResourceFile = FileNameOf(Utf8Prefix(v[7], 79));
  s.PrinterPort = Utf8Prefix(v[8], kMaxText);
  s.PrinterPortIndex = static_cast<std::uint16_t>(StrToInt(v[9]));
  s.PrinterInit = Utf8Prefix(v[10], kMaxText);
}

std::string UserConfigurationPath() {
  std::string dir = ConfigDirectory();
  // An empty path means there is nowhere to save: ReadFile takes it as not found and
  // WriteConfiguration refuses it. The name is appended as is, so the directory must end in its
  // own separator.
  return dir.empty() ? std::string() : dir + kConfigurationFileName;
}

namespace {

ReadStatus ReadFile(const std::string& path, std::string& content) {
  if (path.empty()) return ReadStatus::NotFound;
  return ReadRegularFile(path, kMaxConfigurationBytes, content);
}

}  // namespace

ConfigurationSource LoadConfiguration(Settings& settings, const std::string& user_path,
                                      const std::string& program_dir, std::string* problem,
                                      std::vector<ConfigurationLine>* unread) {
  Settings defaults;
  defaults.ProgramDir = settings.ProgramDir;
  settings = defaults;
  std::string content;
  const ReadStatus user = ReadFile(user_path, content);
  if (user == ReadStatus::Ok) {
    ParseConfiguration(content, settings, unread);
    return ConfigurationSource::User;
  }
  if (user != ReadStatus::NotFound && problem) *problem = user_path + ": " + ReadStatusText(user);
  if (!program_dir.empty() && ReadFile(program_dir + kConfigurationFileName, content) == ReadStatus::Ok) {
    ParseConfiguration(content, settings, unread);
    return ConfigurationSource::Program;
  }
  return ConfigurationSource::Defaults;
}

bool WriteConfiguration(const std::string& path, const Settings& settings, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (path.empty()) return fail("no configuration directory: HOME is not set");
  // A settings file that is a link (kept with the user's other dotfiles)
  // stays one: the file it points to is the one replaced.
  std::string target = path;
  if (char* real = realpath(path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  std::string dir = DirectoryOf(target);
  std::string why;
  if (!dir.empty() && !MakeDirectories(dir, &why)) return fail(why);

  // Written beside the old file and renamed over it, so a full disk or a
  // crash never leaves half a file behind. The new file keeps the old one's
  // permissions, unless its owner could not read it: the settings saved
  // would never be read back, so it gets those of a new file instead.
  AtomicFile file;
  bool ok = file.Open(target);
  struct stat old {};
  if (ok && stat(target.c_str(), &old) == 0 && (old.st_mode & S_IRUSR) == 0) ok = file.UseNewFileMode();
  ok = ok && file.Write(FormatConfiguration(settings)) && file.Commit();
  if (!ok && error) *error = file.Error();
  return ok;
}
