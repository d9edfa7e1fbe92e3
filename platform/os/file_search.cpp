#include "platform/os/file_search.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string AsciiCase(std::string s, bool upper) {
  for (char& c : s) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

bool IsRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

std::string Absolute(const fs::path& p) {
  std::error_code ec;
  fs::path full = fs::absolute(p, ec);
  return (ec ? p : full.lexically_normal()).string();
}

// The files called `name` in `dirs`, at most one per directory, in the order
// Find takes them; only the first when `first_only`.
std::vector<std::string> Matches(const std::vector<std::string>& dirs, const std::string& name, bool first_only) {
  std::vector<std::string> found;
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return found;
  auto add = [&](const fs::path& p) {
    std::string full = Absolute(p);
    if (std::find(found.begin(), found.end(), full) == found.end()) found.push_back(std::move(full));
    return first_only;
  };
  // The name as given, in capitals and in small letters: a look-up each,
  // where reading a directory (one of PATH may hold thousands of files) costs
  // a thousand times more.
  std::vector<std::string> variants{name};
  for (std::string v : {AsciiCase(name, true), AsciiCase(name, false)}) {
    if (std::find(variants.begin(), variants.end(), v) == variants.end()) variants.push_back(std::move(v));
  }
  for (const std::string& dir : dirs) {
    if (dir.empty()) continue;  // not "the current directory" by accident
    for (const std::string& v : variants) {
      const fs::path candidate = fs::path(dir) / v;
      if (!IsRegularFile(candidate)) continue;
      if (add(candidate)) return found;
      break;
    }
  }
  if (!found.empty()) return found;
  for (const std::string& dir : dirs) {
    if (dir.empty()) continue;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      if (!SameIgnoringAsciiCase(it->path().filename().string(), name) || !IsRegularFile(it->path())) continue;
      if (add(it->path())) return found;
      break;
    }
  }
  return found;
}

}  // namespace

SearchPath SearchPath::FromEnvironment(const std::string& program_dir) {
  std::vector<std::string> dirs;
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  dirs.push_back(ec ? std::string(".") : cwd.string());
  if (const char* path = std::getenv("PATH")) {
    std::string list(path);
    std::size_t start = 0;
    while (start <= list.size()) {
      std::size_t colon = list.find(':', start);
      if (colon == std::string::npos) colon = list.size();
      // An empty entry of PATH means the current directory, already first.
      if (colon > start) dirs.push_back(list.substr(start, colon - start));
      start = colon + 1;
    }
  }
  if (!program_dir.empty()) {
    dirs.push_back(program_dir);
    // The share directory as installed beside the program, so that an
    // installation unpacked under another root still finds its files.
    dirs.push_back((fs::path(program_dir) / KESTRAVO_SHARE_DIR_FROM_BIN).lexically_normal().string());
  }
  dirs.emplace_back(KESTRAVO_SHARE_DIR);
  return SearchPath(std::move(dirs));
}

SearchPath SearchPath::Preferring(const std::string& dir) const {
  auto trimmed = [](std::string d) {
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    return d;
  };
  const std::string first = trimmed(dir);
  if (first.empty()) return *this;
  std::vector<std::string> dirs{first};
  for (const std::string& d : directories_)
    if (trimmed(d) != first) dirs.push_back(d);
  return SearchPath(std::move(dirs));
}

std::string SearchPath::Find(const std::string& name) const {
  std::vector<std::string> found = Matches(directories_, name, true);
  return found.empty() ? std::string() : found.front();
}

std::vector<std::string> FindEvery(const SearchPath& search, const std::string& name) {
  return Matches(search.Directories(), name, false);
}

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
