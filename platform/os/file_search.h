#pragma once
// Where the program looks for its language, help and chart files: the
// current directory, each directory of PATH in order, the program's own
// directory, the share directory relative to it (../share/kestravo), then
// the share directory the program was installed with. The first match wins.

#include <string>
#include <vector>

class SearchPath {
 public:
  // The search path of this process: the current directory, $PATH, then
  // `program_dir`, its ../share/kestravo, and the share directory the
  // program was installed with.
  static SearchPath FromEnvironment(const std::string& program_dir);

  explicit SearchPath(std::vector<std::string> directories) : directories_(std::move(directories)) {}

  // The full path of the first file called `name` in the directories, or an
  // empty text. The name as given, in capitals or in small letters is looked
  // for in every directory in order first; only when none of them is found
  // anywhere are the directories read for a name matching it in any mix of
  // case, so "KestEng.RES" finds KESTENG.RES, and "KESTENG.RES" finds a
  // "KestEng.res". A name holding a "/" is never searched (it would escape
  // the directories) and is not found.
  std::string Find(const std::string& name) const;

  // The same directories with `dir` first (and not again further on): once
  // one file is found, its fellows are looked for beside it before anywhere
  // else.
  SearchPath Preferring(const std::string& dir) const;

  const std::vector<std::string>& Directories() const { return directories_; }

 private:
  std::vector<std::string> directories_;
};

// Every file called `name` along `search`, at most one per directory, in the
// order Find takes them (its first is Find's): when the first is refused,
// the next. The names as given, in capitals or in small letters come first,
// and only when there are none the names in any mix of case.
std::vector<std::string> FindEvery(const SearchPath& search, const std::string& name);

// The directory part of `path`, ending in "/" ("" when there is none).
std::string DirectoryOf(const std::string& path);
// The last component of `path`.
std::string FileNameOf(const std::string& path);
