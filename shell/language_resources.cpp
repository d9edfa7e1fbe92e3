#include "shell/language_resources.h"

#include "platform/commands.h"
#include "ui/language_strings.h"

namespace {

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string BaseNameOf(const std::string& path) {
  std::string name = FileNameOf(path);
  std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Loads the file at `path` and, when it parses, puts it in force and points
// the settings at it.
bool Adopt(const std::string& path, Settings& settings, std::string* error) {
  StringList list;
  std::string why;
  if (!list.Load(path, &why)) {
    if (error) *error = why;
    return false;
  }
  SetCurrentStrings(std::move(list));
  settings.ResourceFile = path;
  settings.ResourceDir = DirectoryOf(path);
  std::string base = BaseNameOf(path);
  std::string help = SearchPath({settings.ResourceDir}).Find(base + ".HLP");
  settings.HelpFile = help.empty() ? settings.ResourceDir + base + ".HLP" : help;
  if (const LanguageInfo* language = LanguageOfFile(path)) {
    for (const LanguageInfo& l : Languages()) settings.*l.mark = " ";
    settings.*language->mark = "√";
  }
  return true;
}

}  // namespace

const std::array<LanguageInfo, 3>& Languages() {
  static const std::array<LanguageInfo, 3> languages = {{
      {"KESTFRA", 170, cmFrench, &Settings::FrenchMark},
      {"KESTENG", 171, cmEnglish, &Settings::EnglishMark},
      {"KESTSPA", 172, cmSpanish, &Settings::SpanishMark},
  }};
  return languages;
}

const LanguageInfo* LanguageOfFile(const std::string& path) {
  std::string base = Upper(BaseNameOf(path));
  for (const LanguageInfo& l : Languages())
    if (base == l.base_name) return &l;
  return nullptr;
}

bool OpenStartupLanguage(Settings& settings, const SearchPath& search, std::string* error) {
  std::vector<std::string> candidates{FileNameOf(settings.ResourceFile)};
  // When the configured file is missing, French is preferred over English
  // and English over Spanish.
  for (const char* base : {"KESTFRA", "KESTENG", "KESTSPA"}) candidates.push_back(std::string(base) + ".RES");
  // A file that is refused gives way to the next of the same name along
  // the search (the installed one, say) before another language is tried.
  // The search stops at the first copy; the others are looked for only
  // when it is refused.
  std::string reasons;
  auto adopt = [&](const std::string& path) {
    std::string why;
    if (Adopt(path, settings, &why)) {
      if (error) *error = reasons;
      return true;
    }
    reasons += (reasons.empty() ? "" : "\n") + why;
    return false;
  };
  for (const std::string& name : candidates) {
    const std::string first = search.Find(name);
    if (first.empty()) continue;
    if (adopt(first)) return true;
    for (const std::string& path : FindEvery(search, name))
      if (path != first && adopt(path)) return true;
  }
  if (error) *error = reasons;
  return false;
}

bool LoadLanguage(const std::string& name, Settings& settings, const SearchPath& search, std::string* error) {
  std::string file = name + ".RES";
  std::string path = SearchPath({settings.ResourceDir}).Find(file);
  if (path.empty()) path = search.Find(file);
  if (path.empty()) {
    if (error) *error = file + " not found";
    return false;
  }
  return Adopt(path, settings, error);
}
