#pragma once
// The program on an 80 x 25 in-memory screen with one of its own language
// files (lang/ in the source tree), a settings file in a throw-away home and
// a fixed memory figure. The texts in force are cleared when it goes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/terminal/memory_terminal.h"
#include "shell/configuration.h"
#include "shell/language_resources.h"
#include "shell/stat_app.h"
#include "support/temp_dir.h"
#include "ui/language_strings.h"

// The lang/ folder of the source tree.
inline std::string LanguageDir() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  EXPECT_NE(source, nullptr);
  return std::string(source ? source : ".") + "/lang";
}

class LanguageProgram {
 public:
  // `file` is "KESTENG.RES", "KESTFRA.RES" or "KESTSPA.RES".
  explicit LanguageProgram(const char* file) {
    files_.search = SearchPath({LanguageDir()});
    files_.config_path = home_ / "kestravo/KESTRAVO.CFG";
    settings_.ResourceFile = file;
    EXPECT_TRUE(OpenStartupLanguage(settings_, files_.search, nullptr)) << file;
    app_ = std::make_unique<TStatApp>(term_, settings_, files_, [] { return std::uint64_t{1} << 30; });
  }
  ~LanguageProgram() {
    app_.reset();
    SetCurrentStrings(StringList());
  }
  LanguageProgram(const LanguageProgram&) = delete;
  LanguageProgram& operator=(const LanguageProgram&) = delete;

  MemoryTerminal& term() { return term_; }
  TStatApp& app() { return *app_; }

 private:
  TempDir home_;
  Settings settings_;
  StartupFiles files_;
  MemoryTerminal term_{80, 25};
  std::unique_ptr<TStatApp> app_;
};
