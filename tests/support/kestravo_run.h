#pragma once
// The command-line runner called in process, as tests of its commands call
// it: the arguments after the program name, the language files of the
// source tree (or `dir`), and what it wrote to each stream.

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/runner.h"

inline std::string LangDir() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return source ? std::string(source) + "/lang" : std::string("lang");
}

struct Result {
  int code;
  std::string out, err;
};

inline Result Kestravo(const std::vector<std::string>& args, const std::string& dir = LangDir()) {
  std::ostringstream out, err;
  const int code = RunCommandLine(args, out, err, SearchPath({dir}));
  return {code, out.str(), err.str()};
}
