#include "numeric/exact_stratum.h"

TExactStratum ExactStratumFromCells(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  TExactStratum s;
  s.A = a;
  s.AB = a + b;
  s.AC = a + c;
  s.BD = b + d;
  s.Weight = 1;
  s.Active = (a != 0 && d != 0) || (b != 0 && c != 0);
  return s;
}
