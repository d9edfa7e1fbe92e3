#pragma once
// Reading a whole file that may be anything: only a regular file is read,
// it is opened without blocking (a FIFO or a terminal never freezes the
// program) and never more than a cap is read (a device that never ends, or
// a huge file, is refused instead of eating the memory).

#include <cstddef>
#include <string>

enum class ReadStatus {
  Ok,
  NotFound,      // no such file, or a folder on the way is missing
  NoPermission,
  NotRegular,    // a folder, FIFO, device or socket
  TooBig,        // larger than the cap
  ReadError,
};

// Reads all of `path` into `bytes` when it is a regular file of at most
// `max_bytes` bytes.
ReadStatus ReadRegularFile(const std::string& path, std::size_t max_bytes, std::string& bytes);

// A short English reason for a status other than Ok ("not a regular file").
const char* ReadStatusText(ReadStatus status);
