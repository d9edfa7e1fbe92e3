#include "platform/editor/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/editor/text_search.h"

namespace fs = std::filesystem;

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

FileStatus StatusOfErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return FileStatus::NotFound;
    case EACCES:
    case EPERM: return FileStatus::NoPermission;
    case EISDIR: return FileStatus::IsDirectory;
    default: return FileStatus::ReadError;
  }
}

}  // namespace

std::string ToDiskLineEnds(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string FromDiskLineEnds(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    out += bytes[i];
  }
  return out;
}

bool IsUtf8Text(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b == 0) return false;
    if (b < 0x80) {
      ++i;
      continue;
    }
    char32_t c;
    std::size_t len = DecodeAt(bytes, i, &c);
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    bool overlong = (len == 3 && c < 0x800) || (len == 4 && c < 0x10000);
    if (c == 0xFFFD && len == 1) return false;
    if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
    i += len;
  }
  return true;
}

FileStatus LoadTextFile(const std::string& path, TextFile* file) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return FileStatus::IsDirectory;
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return StatusOfErrno(errno);
  std::string bytes;
  char chunk[1 << 16];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) bytes.append(chunk, got);
  bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return FileStatus::ReadError;

  bool bom = bytes.compare(0, 3, kByteOrderMark) == 0;
  if (bom) bytes.erase(0, 3);
  if (!IsUtf8Text(bytes)) return FileStatus::NotText;
  file->text = FromDiskLineEnds(bytes);
  file->byteOrderMark = bom;
  return FileStatus::Ok;
}

FileStatus SaveTextFile(const std::string& path, const TextFile& file) {
  std::error_code ec;
  fs::path target = fs::is_symlink(path, ec) ? fs::canonical(path, ec) : fs::path(path);
  if (ec) target = path;
  if (fs::is_directory(target, ec)) return FileStatus::IsDirectory;

  fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::string temp = (dir / ("." + target.filename().string() + ".kestravo-XXXXXX")).string();
  int fd = mkstemp(temp.data());
  if (fd < 0) return errno == EACCES || errno == EPERM ? FileStatus::NoPermission
                                                        : FileStatus::CreateError;
  struct stat old {};
  mode_t mode = 0644;
  if (stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  fchmod(fd, mode);

  std::string bytes = (file.byteOrderMark ? kByteOrderMark : "") + ToDiskLineEnds(file.text);
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  bool complete = written == bytes.size() && fsync(fd) == 0;
  complete = close(fd) == 0 && complete;
  if (!complete || std::rename(temp.c_str(), target.c_str()) != 0) {
    std::remove(temp.c_str());
    return FileStatus::WriteError;
  }
  return FileStatus::Ok;
}
