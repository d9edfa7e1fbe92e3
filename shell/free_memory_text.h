#pragma once
// How the free-memory indicator writes an amount of memory.

#include <cstdint>
#include <string>

// `bytes` in at most 5 characters with a binary unit (B, K, M, G, T):
// one decimal below 100 of the unit, none above ("12.3G", "512M", "0B"),
// right-justified in 6 characters.
std::string FreeMemoryText(std::uint64_t bytes);
