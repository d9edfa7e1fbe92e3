#pragma once
// One two-by-two table (stratum) as the exact conditional odds-ratio
// inference reads it: the top-left cell and three margins.

#include <cstdint>

struct TExactStratum {
  std::int32_t A = 0;   // observed top-left cell
  std::int32_t AB = 0;  // first row total, A + B
  std::int32_t AC = 0;  // first column total, A + C
  std::int32_t BD = 0;  // second column total, B + D
  std::int16_t Weight = 1;  // multiplicity of the stratum
  bool Active = true;       // the stratum takes part

  // The other cells: B = AB - A, C = AC - A, D = BD - B.
  std::int64_t B() const { return std::int64_t{AB} - A; }
  std::int64_t C() const { return std::int64_t{AC} - A; }
  std::int64_t D() const { return std::int64_t{BD} - B(); }
};

// The stratum of the table A, B / C, D, active when it carries information
// on the odds ratio (A D or B C not 0), with weight 1.
TExactStratum ExactStratumFromCells(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
