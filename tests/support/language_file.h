#pragma once
// Puts one of the program's language files (lang/ in the source tree) in
// force, for tests whose output holds the program's own texts. Call it as
// ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTENG.RES")) where the rest of a
// set-up needs the texts; clear them with SetCurrentStrings(StringList()).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ui/language_strings.h"

inline void UseLanguage(const std::string& file) {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  StringList list;
  std::string error;
  ASSERT_TRUE(list.Load(std::string(source) + "/lang/" + file, &error)) << error;
  SetCurrentStrings(std::move(list));
}
