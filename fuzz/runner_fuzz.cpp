// The command-line runner on any arguments (one per line of the input; the
// chart command, which writes a file, is left out): it must end with one of
// its exit codes, and a JSON report it prints must be well-formed JSON.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/runner.h"
#include "fuzz/exact_limits.h"
#include "fuzz/fuzz_check.h"

namespace {

// A recursive-descent reader of one JSON value (RFC 8259); true when `s`
// holds exactly one, with white space around it.
class JsonChecker {
 public:
  explicit JsonChecker(std::string_view s) : s_(s) {}
  bool Whole() {
    Space();
    if (!Value(0)) return false;
    Space();
    return pos_ == s_.size();
  }

 private:
  bool Value(int depth) {
    if (depth > 20 || pos_ >= s_.size()) return false;
    char c = s_[pos_];
    if (c == '{') return Members(depth, '}', true);
    if (c == '[') return Members(depth, ']', false);
    if (c == '"') return String();
    if (Word("true") || Word("false") || Word("null")) return true;
    return Number();
  }
  bool Members(int depth, char close, bool object) {
    ++pos_;
    Space();
    if (Eat(close)) return true;
    do {
      Space();
      if (object) {
        if (!String()) return false;
        Space();
        if (!Eat(':')) return false;
        Space();
      }
      if (!Value(depth + 1)) return false;
      Space();
    } while (Eat(','));
    return Eat(close);
  }
  bool String() {
    if (!Eat('"')) return false;
    while (pos_ < s_.size()) {
      auto c = static_cast<unsigned char>(s_[pos_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c != '\\') continue;
      if (pos_ >= s_.size()) return false;
      char e = s_[pos_++];
      if (e == 'u') {
        for (int i = 0; i < 4; ++i, ++pos_)
          if (pos_ >= s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[pos_]))) return false;
      } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
        return false;
      }
    }
    return false;
  }
  bool Number() {
    std::size_t start = pos_;
    Eat('-');
    if (!Digits()) return false;
    if (s_[start] == '0' || (s_[start] == '-' && s_[start + 1] == '0'))
      if (pos_ - start > (s_[start] == '-' ? 2u : 1u)) return false;  // no leading zeros
    if (Eat('.') && !Digits()) return false;
    if (Eat('e') || Eat('E')) {
      if (!Eat('+')) Eat('-');
      if (!Digits()) return false;
    }
    return true;
  }
  bool Digits() {
    std::size_t start = pos_;
    while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
    return pos_ > start;
  }
  bool Word(std::string_view w) {
    if (s_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }
  bool Eat(char c) {
    if (pos_ >= s_.size() || s_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  void Space() {
    while (pos_ < s_.size() && std::string_view(" \t\r\n").find(s_[pos_]) != std::string_view::npos) ++pos_;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An exact r x c test bounded well within libFuzzer's time-out and memory
  // limit, as the analyses' target has it.
  static const bool bounded = (SetExactLimits(kFuzzExactLimits), true);
  (void)bounded;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  for (std::size_t pos = 0; pos <= text.size() && args.size() < 16;) {
    std::size_t end = std::min(text.find('\n', pos), text.size());
    args.emplace_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  if (args[0] == "chart") args[0] = "run";
  std::ostringstream out, err;
  const SearchPath search({KESTRAVO_LANG_DIR});
  const int code = RunCommandLine(args, out, err, search);
  // The language files are there: 1 happens only for an input file that
  // cannot be read (--input names one).
  const bool input = std::find(args.begin(), args.end(), "--input") != args.end();
  Check(code == 0 || code == 2 || (code == 1 && input));
  // With --help (or -h) anywhere a command prints its usage instead.
  bool json = false, help = false;
  for (const std::string& arg : args) {
    json |= arg == "--json";
    help |= arg == "--help" || arg == "-h";
  }
  json &= !help;
  if (code == 0 && json && args[0] == "run") Check(JsonChecker(out.str()).Whole());
  return 0;
}
