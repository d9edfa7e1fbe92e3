/*
 * Reads the whole of /proc/meminfo and passes the text to the parser, which turns the kB figure
 * into bytes: 2048 gives 2097152. Failure gives nothing, never 0.
 */
#include "platform/os/free_memory.h"

#include <fstream>
#include <sstream>
#include <string>

std::optional<std::uint64_t> ParseMemAvailable(std::string_view meminfo) {
  constexpr std::string_view kKey = "MemAvailable:";
  std::size_t at = 0;
  while ((at = meminfo.find(kKey, at)) != std::string_view::npos) {
    // The key counts only at the start of a line; a match inside a longer name is passed over.
    if (at == 0 || meminfo[at - 1] == '\n') break;
    at += kKey.size();
  }
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t i = at + kKey.size();
  while (i < meminfo.size() && meminfo[i] == ' ') ++i;
  std::uint64_t kib = 0;
  std::size_t digits = 0;
  for (; i < meminfo.size() && meminfo[i] >= '0' && meminfo[i] <= '9' && digits < 18; ++i, ++digits)
    kib = kib * 10 + static_cast<std::uint64_t>(meminfo[i] - '0');
  if (digits == 0) return std::nullopt;
  return kib * 1024;
}

std::optional<std::uint64_t> FreeMemoryBytes() {
  std::ifstream in("/proc/meminfo");
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return ParseMemAvailable(text.str());
}
