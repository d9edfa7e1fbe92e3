#pragma once
// What identifies the version of a file on disk: its device, inode, size
// and modification time. Comparing the stamp of a file read with the one it
// has now tells whether someone changed it meanwhile.

#include <cstdint>
#include <string>

struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modified_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of `path` now (exists false when it cannot be looked at).
FileStamp StampOf(const std::string& path);
