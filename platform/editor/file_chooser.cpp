/*
 * Matches names against wildcards, lists a directory and works out what a typed path means, asking
 * the file system through error codes. Refresh rebuilds both lists from the current directory and
 * wildcard, so code that changes either one has to call it afterwards. Enter turns the input into
 * a normalized path and tries it in a fixed order: wildcard first, then existing directory, then
 * file name.
 */
#include "platform/editor/file_chooser.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool LessCaseBlind(const std::string& a, const std::string& b) {
  auto la = a, lb = b;
  std::transform(la.begin(), la.end(), la.begin(), Lower);
  std::transform(lb.begin(), lb.end(), lb.begin(), Lower);
  // Names that differ only in case, such as "Readme" and "README", are ordered by their bytes, so
  // the result does not depend on the order the directory yields them.
  return la != lb ? la < lb : a < b;
}

bool HasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

}  // namespace

bool WildcardMatch(std::string_view wildcard, std::string_view name) {
  if (wildcard == "*.*") return true;
  // Patterns separated by ';' match a name that any of them matches.
  if (const auto semicolon = wildcard.find(';'); semicolon != std::string_view::npos)
    return WildcardMatch(wildcard.substr(0, semicolon), name) || WildcardMatch(wildcard.substr(semicolon + 1), name);
  // Iterative match with one backtrack point for the last '*'.
  std::size_t w = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (w < wildcard.size() && (wildcard[w] == '?' || Lower(wildcard[w]) == Lower(name[n]))) {
      if (wildcard[w] == '?') {
        // '?' takes a whole UTF-8 character.
        ++n;
        while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) ++n;
      } else {
        ++n;
      }
      ++w;
    } else if (w < wildcard.size() && wildcard[w] == '*') {
      star = w++;
      resume = n;
    } else if (star != std::string_view::npos) {
      // The last '*' takes one character more and matching restarts behind it. For "*ab" against
      // "aab", the '*' first takes nothing and 'b' fails on the second 'a'; resume goes from 0 to
      // 1, and "ab" then matches the rest.
      w = star + 1;
      ++resume;
      while (resume < name.size() && (static_cast<unsigned char>(name[resume]) & 0xC0) == 0x80)
        ++resume;
      n = resume;
    } else {
      return false;
    }
  }
  while (w < wildcard.size() && wildcard[w] == '*') ++w;
  return w == wildcard.size();
}

FileChooser::FileChooser(std::string wildcard, std::string directory)
    : wildcard_(std::move(wildcard)) {
  std::error_code ec;
  fs::path dir = directory.empty() ? fs::current_path(ec) : fs::absolute(directory, ec);
  directory_ = dir.lexically_normal().string();
  Refresh();
}

void FileChooser::Refresh() {
  directories_.clear();
  files_.clear();
  std::error_code ec;
  fs::directory_iterator it(directory_, ec);
  unreadable_ = static_cast<bool>(ec);
  bool showHidden = !wildcard_.empty() && wildcard_[0] == '.';
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name[0] == '.' && !showHidden) continue;
    // Kept apart from ec, which ends the loop: an entry whose type cannot be read is treated as a
    // file and the listing goes on.
    std::error_code statError;
    if (it->is_directory(statError)) {
      directories_.push_back(name);
    } else if (WildcardMatch(wildcard_, name)) {
      files_.push_back(name);
    }
  }
  std::sort(directories_.begin(), directories_.end(), LessCaseBlind);
  std::sort(files_.begin(), files_.end(), LessCaseBlind);
  if (fs::path(directory_) != fs::path(directory_).root_path())
    directories_.insert(directories_.begin(), "..");
}

FileChooser::Outcome FileChooser::Enter(std::string_view input, std::string* path) {
  std::string typed(input);
  while (!typed.empty() && typed.back() == ' ') typed.pop_back();
  while (!typed.empty() && typed.front() == ' ') typed.erase(0, 1);
  if (typed.empty()) return Outcome::Nothing;
  if (typed == "~" || typed.rfind("~/", 0) == 0) {
    const char* home = std::getenv("HOME");
    if (home != nullptr) typed = home + typed.substr(1);
  }

  fs::path target = fs::path(typed).is_absolute() ? fs::path(typed) : fs::path(directory_) / typed;
  target = target.lexically_normal();
  std::string last = target.filename().string();
  std::error_code ec;
  if (HasWildcard(last)) {
    fs::path dir = target.parent_path();
    if (!fs::is_directory(dir, ec)) return Outcome::NoDirectory;
    wildcard_ = last;
    directory_ = dir.string();
    Refresh();
    return Outcome::ChangedWildcard;
  }
  // lexically_normal leaves a trailing separator after "..": drop it.
  if (last.empty() && target != target.root_path()) target = target.parent_path();
  if (fs::is_directory(target, ec)) {
    directory_ = target.string();
    Refresh();
    return Outcome::ChangedDirectory;
  }
  // Only the parent has to exist. With /home/u/data shown, "../new.txt" gives /home/u/new.txt,
  // accepted if /home/u is a directory.
  if (!fs::is_directory(target.parent_path(), ec)) return Outcome::NoDirectory;
  *path = target.string();
  return Outcome::ChoseFile;
}
