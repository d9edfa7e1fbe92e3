/*
 * Takes a file's stamp from one stat call, which follows symbolic links.
 */
#include "platform/os/file_stamp.h"

#include <sys/stat.h>

FileStamp StampOf(const std::string& path) {
  struct stat st {};
  FileStamp stamp;
  // Whatever the failure, the stamp returned holds only defaults.
  if (stat(path.c_str(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = static_cast<std::uint64_t>(st.st_size);
  stamp.modified_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return stamp;
}
