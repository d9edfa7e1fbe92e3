/*
 * Turns a file's bytes into editor text and back. Loading takes the bytes whole, strips the mark,
 * tests them as UTF-8 or else converts them, then folds the line ends; the caller's TextFile is
 * filled once the last check has passed. Saving expands the line ends and writes through
 * AtomicFile, whose errno gives the status and the reason. CountLineEnds serves both ways: it
 * sizes the buffer for saving and lets the loader work out the saved size without building the
 * text.
 */
#include "platform/editor/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/editor/text_search.h"
#include "platform/os/atomic_file.h"
#include "platform/os/bounded_read.h"

namespace fs = std::filesystem;

namespace {

// The array also holds a terminating NUL, so its length in the file is sizeof less 1, that is 3.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

std::size_t CountLineEnds(const std::string& text) {
  std::size_t count = 0;
  const char* at = text.data();
  const char* end = at + text.size();
  // After a final '\n', `at` equals `end`; the search then covers 0 bytes and gives null, which
  // ends the loop.
  while ((at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr) {
    ++count;
    ++at;
  }
  return count;
}

}  // namespace

// Both conversions copy the runs between line ends whole: a file of many
// megabytes converts in a few copies per line, not a call per byte.
std::string ToDiskLineEnds(const std::string& text) {
  std::string out;
  // One CR is added per '\n', so this is the exact final size and the appends need no
  // reallocation.
  out.reserve(text.size() + CountLineEnds(text));
  std::size_t from = 0;
  for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', from)) {
    out.append(text, from, nl - from);
    out += "\r\n";
    from = nl + 1;
  }
  out.append(text, from, std::string::npos);
  return out;
}

std::string FromDiskLineEnds(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t from = 0;
  for (std::size_t crlf = bytes.find("\r\n"); crlf != std::string::npos; crlf = bytes.find("\r\n", from)) {
    out.append(bytes, from, crlf - from);
    // For "a\r\nb" the first run is "a" and the next starts at the LF, giving "a\nb". In "\r\r\n"
    // the first CR belongs to the run before the pair and stays.
    from = crlf + 1;  // the LF starts the next run
  }
  out.append(bytes, from, std::string::npos);
  return out;
}

bool IsUtf8Text(const std::string& bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  for (std::size_t i = 0; i < size;) {
    // Runs of ASCII, the bulk of most files, are passed over in one loop.
    while (i < size && data[i] - 1u < 0x7Fu) ++i;
    // The loop above passes bytes 1 to 0x7F: for a NUL, 0 - 1u wraps to the largest unsigned
    // value, so the NUL stops it and is refused below.
    if (i == size) break;
    const unsigned char b = data[i];
    if (b == 0) return false;
    char32_t c;
    std::size_t len = DecodeAt(bytes, i, &c);
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    bool overlong = (len == 3 && c < 0x800) || (len == 4 && c < 0x10000);
    // The length tells a malformed byte from a real U+FFFD in the text, which takes three bytes
    // and is accepted.
    if (c == 0xFFFD && len == 1) return false;
    if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
    i += len;
  }
  return true;
}

std::string Latin1ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out += ch;
    } else {
      // Two bytes hold every value from 0x80 to 0xFF: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29
      // = 0xA9.
      out += static_cast<char>(0xC0 | (b >> 6));
      out += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return out;
}

std::size_t SavedSize(const TextFile& file) {
  // With a mark, "a\nb" counts 3 + 3 + 1 = 7 bytes.
  return (file.byteOrderMark ? sizeof kByteOrderMark - 1 : 0) + file.text.size() + CountLineEnds(file.text);
}

FileStatus LoadTextFile(const std::string& path, TextFile* file) {
  std::string bytes;
  switch (ReadRegularFile(path, kMaxTextFileBytes, bytes)) {
    case ReadStatus::Ok: break;
    case ReadStatus::NotFound: return FileStatus::NotFound;
    case ReadStatus::NoPermission: return FileStatus::NoPermission;
    case ReadStatus::NotRegular: {
      std::error_code ec;
      return fs::is_directory(path, ec) ? FileStatus::IsDirectory : FileStatus::NotRegular;
    }
    case ReadStatus::TooBig: return FileStatus::TooBig;
    case ReadStatus::ReadError: return FileStatus::ReadError;
  }
  const FileStamp stamp = StampOf(path);
  bool bom = bytes.compare(0, 3, kByteOrderMark) == 0;
  if (bom) bytes.erase(0, 3);
  bool latin1 = false;
  if (!IsUtf8Text(bytes)) {
    // IsUtf8Text fails for a NUL as well as for bad encoding; the NUL must be ruled out here,
    // since any other byte string converts as Latin-1.
    if (bytes.find('\0') != std::string::npos) return FileStatus::NotText;
    bytes = Latin1ToUtf8(bytes);
    latin1 = true;
  }
  TextFile read;
  read.text = FromDiskLineEnds(bytes);
  read.byteOrderMark = bom;
  // The read limit applied to the bytes on disk, but 40 MiB of accented Latin-1 letters become 80
  // MiB of UTF-8.
  if (SavedSize(read) > kMaxTextFileBytes) return FileStatus::TooBig;
  file->text = std::move(read.text);
  file->byteOrderMark = bom;
  file->fromLatin1 = latin1;
  file->stamp = stamp;
  return FileStatus::Ok;
}

FileStatus SaveTextFile(const std::string& path, const TextFile& file, FileStamp* stamp, std::string* systemReason) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return FileStatus::IsDirectory;
  AtomicFile out;
  // Reads the errno AtomicFile kept from its first failure, as the global errno may have changed
  // during its cleanup.
  auto failed = [&](FileStatus status) {
    if (systemReason) *systemReason = std::strerror(out.ErrorNumber());
    return status;
  };
  if (!out.Open(path))
    return failed(out.ErrorNumber() == EACCES || out.ErrorNumber() == EPERM ? FileStatus::NoPermission
                                                                            : FileStatus::CreateError);
  // The || chain stops at the first failure, so Commit is not reached after a failed write and the
  // old file stays in place.
  if (!out.Write(file.byteOrderMark ? kByteOrderMark : "") || !out.Write(ToDiskLineEnds(file.text)) || !out.Commit())
    return failed(FileStatus::WriteError);
  // Taken after Commit, because until the rename `path` still leads to the old file.
  if (stamp) *stamp = StampOf(path);
  return FileStatus::Ok;
}
