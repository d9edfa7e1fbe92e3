#pragma once
// A file that did not exist before, readable by its owner only. It is
// created with O_CREAT | O_EXCL | O_NOFOLLOW and mode 0600, so an existing
// file is never written over and a link planted under the name is never
// followed; a name that is taken is passed over for the next one. Written,
// synced and closed with system calls only, and a file that could not be
// written whole is removed again: what is left is complete or not there.

#include <string>
#include <string_view>

struct NewPrivateFileResult {
  std::string path;  // the file written, when errorNumber is 0
  int errorNumber = 0;
};

// Writes `bytes` to `dir` + `stem` + ".txt", or to `dir` + `stem` + "-2.txt",
// "-3.txt" ... while the name before is taken (at most 100 tries). `dir`
// ends in "/" and must exist.
NewPrivateFileResult WriteNewPrivateFile(const std::string& dir, const std::string& stem, std::string_view bytes);
