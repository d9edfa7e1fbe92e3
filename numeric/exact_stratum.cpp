#include "numeric/exact_stratum.h"

#include <algorithm>
#include <limits>

namespace {

// A total of two counts, held within 32 bits. A total that does not fit
// belongs to cells far above any accepted count, which ExactCheck refuses.
std::int32_t Total(std::int32_t x, std::int32_t y) {
  const std::int64_t sum = std::int64_t{x} + y;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

TExactStratum ExactStratumFromCells(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  TExactStratum s;
  s.A = a;
  s.AB = Total(a, b);
  s.AC = Total(a, c);
  s.BD = Total(b, d);
  s.Weight = 1;
  s.Active = (a != 0 && d != 0) || (b != 0 && c != 0);
  return s;
}
