#pragma once
// A file written whole or not at all. The bytes go to a temporary file made
// with mkstemp (O_CREAT | O_EXCL, never through a link someone planted) in
// the target's own directory; Commit syncs it and renames it over the
// target, so a full disk or a crash leaves the old file as it was. The new
// file keeps the target's permission bits (or 0666 less the umask for a new
// one), and a target that is a symbolic link stays one: the file it points
// to is the one replaced; a folder or device is never replaced. Failures
// carry the system's reason.

#include <string>
#include <string_view>

class AtomicFile {
 public:
  AtomicFile() = default;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  // An uncommitted temporary file is removed.
  ~AtomicFile();

  // Creates the temporary file for `path`; false with Error() set.
  bool Open(const std::string& path);
  // The temporary file's descriptor while open, else -1.
  int Descriptor() const { return fd_; }
  // Gives the new file the permissions of a file made anew (0666 less the
  // umask) instead of the target's; false with Error() set.
  bool UseNewFileMode();
  // Appends `bytes`; false with Error() set (later calls then fail too).
  bool Write(std::string_view bytes);
  // Syncs, closes and renames the temporary file over the target.
  bool Commit();
  // "PATH: reason" of the first failure.
  const std::string& Error() const { return error_; }
  // The errno of the first failure, 0 while none.
  int ErrorNumber() const { return errno_; }

 private:
  bool Fail(int error, const char* reason = nullptr);
  void Discard();

  std::string path_;    // as the caller named it, for messages
  std::string target_;  // the file replaced (a link's destination)
  std::string temp_;
  int fd_ = -1;
  std::string error_;
  int errno_ = 0;
};

// Writes `bytes` to `path` through an AtomicFile; false with *error set.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error);
