#pragma once
// How much memory the system can still give to programs.

#include <cstdint>
#include <optional>
#include <string_view>

// The "MemAvailable" figure of /proc/meminfo in bytes, or nothing when the
// file cannot be read.
std::optional<std::uint64_t> FreeMemoryBytes();

// Reads the "MemAvailable:  N kB" line of a /proc/meminfo text.
std::optional<std::uint64_t> ParseMemAvailable(std::string_view meminfo);
