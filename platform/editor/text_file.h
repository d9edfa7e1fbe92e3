#pragma once
// Reading and writing the editor's text files. On disk lines end with CR LF
// (LF alone is accepted when reading); in memory with '\n'. A UTF-8 byte
// order mark is dropped on reading and written back on saving. A file that
// is not UTF-8 but holds no NUL byte is read as Latin-1 (the older reports of
// French and Spanish users) and saved as UTF-8.

#include <cstddef>
#include <string>

#include "platform/os/file_stamp.h"

enum class FileStatus {
  Ok,
  NotFound,
  NoPermission,
  NotText,      // not text: a NUL byte
  IsDirectory,
  NotRegular,   // a FIFO, device or socket: never read (it could block or never end)
  TooBig,       // larger than kMaxTextFileBytes
  ReadError,
  CreateError,  // the file could not be created
  WriteError,   // it was created but not completely written
};

// The largest file the editor opens, counted as the file would be saved
// (CR LF line ends, UTF-8, its byte order mark): whatever opens can be saved
// and opened again.
inline constexpr std::size_t kMaxTextFileBytes = 64u << 20;


struct TextFile {
  std::string text;    // '\n' line ends
  bool byteOrderMark = false;
  bool fromLatin1 = false;  // the bytes were Latin-1, converted to UTF-8
  FileStamp stamp;          // of the file as read or written
};

// The bytes SaveTextFile writes for `file`.
std::size_t SavedSize(const TextFile& file);

// TooBig when the file, or the file as it would be saved (LF line ends
// grown to CR LF, Latin-1 turned into UTF-8), passes kMaxTextFileBytes. On
// failure *file is left unchanged.
FileStatus LoadTextFile(const std::string& path, TextFile* file);
// Writes a new file beside `path` and renames it over `path` once it is
// complete, so a failed save never destroys the previous version. The
// permissions of an existing file are kept, and a symbolic link is followed.
// `stamp`, when given, receives the stamp of the file written; on failure
// `systemReason`, when given, receives the system's reason ("No space left
// on device").
FileStatus SaveTextFile(const std::string& path, const TextFile& file, FileStamp* stamp = nullptr,
                        std::string* systemReason = nullptr);

// The text with '\n' turned into CR LF, and back. FromDisk leaves a CR that
// is not followed by LF as it is.
std::string ToDiskLineEnds(const std::string& text);
std::string FromDiskLineEnds(const std::string& bytes);
// True when `bytes` is valid UTF-8 without NUL bytes.
bool IsUtf8Text(const std::string& bytes);
// Each byte of `bytes` as the Latin-1 character it stands for, in UTF-8.
std::string Latin1ToUtf8(const std::string& bytes);
