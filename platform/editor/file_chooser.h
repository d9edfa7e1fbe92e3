#pragma once
// What a file dialog knows, without a screen: the directory shown, the
// wildcard, the sorted lists of its subdirectories and matching files, and
// what a typed name means (a file to open, a directory to enter, a new
// wildcard).

#include <string>
#include <string_view>
#include <vector>

// True when `name` matches `wildcard` ('*' any run, '?' one character;
// letters of either case match). "*.*" matches every name, with or
// without a dot; "*.csv;*.dta" the names either pattern matches.
bool WildcardMatch(std::string_view wildcard, std::string_view name);

class FileChooser {
 public:
  // Starts in `directory` (the current directory when empty).
  FileChooser(std::string wildcard, std::string directory = {});

  const std::string& Directory() const { return directory_; }
  const std::string& Wildcard() const { return wildcard_; }
  // Subdirectory names, ".." first unless at the root; then the files that
  // match the wildcard. Names starting with "." are left out unless the
  // wildcard asks for them. Sorted case-blind.
  const std::vector<std::string>& Directories() const { return directories_; }
  const std::vector<std::string>& Files() const { return files_; }
  // Set when the directory could not be read (the lists are then empty).
  bool Unreadable() const { return unreadable_; }

  enum class Outcome {
    Nothing,       // empty input
    ChangedDirectory,
    ChangedWildcard,
    ChoseFile,     // *path is the file's full path (it may not exist yet)
    NoDirectory,   // the directory part of the input does not exist
  };
  // Interprets what the user typed or picked: a name or a path, relative
  // to the directory shown or absolute, "~" for the home directory, ".."
  // for the parent; a path whose last part has '*' or '?' sets the
  // wildcard.
  Outcome Enter(std::string_view input, std::string* path);
  // Re-reads the directory.
  void Refresh();

 private:
  std::string wildcard_;
  std::string directory_;
  std::vector<std::string> directories_;
  std::vector<std::string> files_;
  bool unreadable_ = false;
};
