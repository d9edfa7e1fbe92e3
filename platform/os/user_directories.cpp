/*
 * Builds the paths of the program's own directory and of the user's settings and state
 * directories, and creates directories on request. The path builders don't check that the place
 * exists, and an empty text means there is none; MakeDirectories turns such an empty path into an
 * error.
 */
#include "platform/os/user_directories.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

std::string ProgramDirectory() {
  std::vector<char> buf(4096);
  // readlink writes no terminating NUL, so the text is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  std::string path(buf.data(), static_cast<std::size_t>(n));
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

namespace {

// $variable/kestravo/, or $HOME/fallback/kestravo/; the XDG base-directory
// rules ignore a relative value.
std::string XdgDirectory(const char* variable, const char* fallback) {
  const char* xdg = std::getenv(variable);
  std::string base;
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
    base = std::string(home) + "/" + fallback;
  } else {
    return {};
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/kestravo/";
}

}  // namespace

std::string ConfigDirectory() { return XdgDirectory("XDG_CONFIG_HOME", ".config"); }

std::string StateDirectory() { return XdgDirectory("XDG_STATE_HOME", ".local/state"); }

bool MakeDirectories(const std::string& dir, std::string* error) {
  std::string partial;
  std::size_t pos = 0;
  while (pos < dir.size()) {
    // Searching from pos + 1 steps over the slash found last: "/a/b" gives "/a", then "/a/b".
    std::size_t slash = dir.find('/', pos + 1);
    if (slash == std::string::npos) slash = dir.size();
    partial = dir.substr(0, slash);
    pos = slash;
    if (partial.empty() || partial == "/") continue;
    if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
      if (error) *error = partial + ": " + std::strerror(errno);
      return false;
    }
  }
  // EEXIST also comes back for a plain file, so only this check proves a directory; an empty dir
  // skips the loop and fails here.
  struct stat st {};
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    if (error) *error = dir + ": not a directory";
    return false;
  }
  return true;
}
