#pragma once
// Reading and writing the editor's text files. On disk lines end with CR LF
// (LF alone is accepted when reading); in memory with '\n'. A UTF-8 byte
// order mark is dropped on reading and written back on saving.

#include <string>

enum class FileStatus {
  Ok,
  NotFound,
  NoPermission,
  NotText,      // not UTF-8 text: a NUL byte or a malformed sequence
  IsDirectory,
  ReadError,
  CreateError,  // the file could not be created
  WriteError,   // it was created but not completely written
};

struct TextFile {
  std::string text;    // '\n' line ends
  bool byteOrderMark = false;
};

// On failure *file is left unchanged.
FileStatus LoadTextFile(const std::string& path, TextFile* file);
// Writes a new file beside `path` and renames it over `path` once it is
// complete, so a failed save never destroys the previous version. The
// permissions of an existing file are kept, and a symbolic link is followed.
FileStatus SaveTextFile(const std::string& path, const TextFile& file);

// The text with '\n' turned into CR LF, and back. FromDisk leaves a CR that
// is not followed by LF as it is.
std::string ToDiskLineEnds(const std::string& text);
std::string FromDiskLineEnds(const std::string& bytes);
// True when `bytes` is valid UTF-8 without NUL bytes.
bool IsUtf8Text(const std::string& bytes);
