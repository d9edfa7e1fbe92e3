/*
 * Supplies the fixed wording for TDynArray's error codes and a three-way comparison that fits its
 * CompareFunction for 32-bit integers.
 */
#include "numeric/dyn_array.h"

std::string DynArrayErrorText(DynArrayError error) {
  switch (error) {
    case DynArrayError::None: return "";
    case DynArrayError::ZeroSize: return "Cannot allocate 0 bytes!";
    case DynArrayError::IndexTableSize: return "Index table is either 0 or >= array size";
    case DynArrayError::NoMemory: return "Failure to allocate dynamic memory";
    case DynArrayError::IndexOutOfRange: return "Index is out of range";
    case DynArrayError::SwapIndexOutOfRange: return "Out-of-range index";
    case DynArrayError::TableIndexOutOfRange: return "Table index is out of range";
    case DynArrayError::TooFewElements: return "Array has less than 2 elements";
    case DynArrayError::Full: return "Cannot insert more data";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "";
}

int CompareInt32(const std::int32_t& a, const std::int32_t& b) {
  // Compares instead of returning a - b, which would overflow for a = 2147483647 and b = -1.
  if (a > b) return 1;
  if (a < b) return -1;
  return 0;
}
