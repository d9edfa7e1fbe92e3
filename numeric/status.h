#pragma once
// The status byte returned by the numerical routines. 0 means every result was
// computed; 200 the main result was not (its output keeps its value); 201 a
// secondary result was not. Routines with several independent results return
// instead a sum of the flags 1, 2, 4 and 8, one per skipped result, as each
// routine states.

#include <cstdint>

using NumericStatus = std::uint8_t;

inline constexpr NumericStatus kComputed = 0;
inline constexpr NumericStatus kMainNotComputed = 200;
inline constexpr NumericStatus kSecondaryNotComputed = 201;
