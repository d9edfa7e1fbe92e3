#pragma once
// The exact test of independence of an R x C table of counts given its
// margins (the Freeman-Halton extension of Fisher's exact test): the sum of
// the probabilities of every table with the observed margins that is no
// more probable than the observed one.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "numeric/status.h"

// Status of FreemanHaltonExact, beside kComputed.
inline constexpr NumericStatus kExactTooLarge = 200;   // the enumeration would pass its work bound
inline constexpr NumericStatus kExactCancelled = 201;  // `progress` asked to stop
inline constexpr NumericStatus kExactPastTime = 202;   // the enumeration ran to its deadline
inline constexpr NumericStatus kExactPastMemory = 203; // its node tables would pass their memory bound

// What one run of FreemanHaltonExact may spend. `work` in the network's
// units (a unit per split of a column and per path carried; about 4e7 a
// second in a release build, twenty times fewer under the sanitizers);
// `time` from the call on, checked within the network's loop; `bytes` the
// node tables' memory, as the nodes and merged paths kept at once (about
// 40 bytes each). The defaults stop within about 100 s and 1.6 GB.
struct ExactLimits {
  std::size_t work = 4000000000;
  std::chrono::milliseconds time{100000};
  std::size_t bytes = 1600000000;
};

// The limits a test runs with when its caller names none: the defaults
// above until SetExactLimits changes them for the whole program (a fuzz
// target sets tight ones before its first input). Safe on several threads.
ExactLimits CurrentExactLimits();
void SetExactLimits(const ExactLimits& limits);

// Tests `counts` (rows x cols, row by row, every count >= 0; 2 <= rows,
// cols <= 6; no row or column total 0) into `p`.
//
// The tables are enumerated column by column as paths through a network
// whose nodes are the row totals still to fill (G. H. Freeman and J. H.
// Halton, Biometrika 38 (1951) 141-149; C. R. Mehta and N. R. Patel, A
// network algorithm for performing Fisher's exact test in r x c
// contingency tables, JASA 78 (1983) 427-434; C. R. Mehta and N. R.
// Patel, ACM TOMS 12 (1986) 154-161). Nodes with the same remaining totals
// in any order are one node, kept in a hash table by their packed totals;
// paths that reach a node with the same past probability are merged. A
// node's most probable completion is found exactly (the longest path: a
// separable convex problem over its margins), its least probable one
// exactly when two columns are left and bounded above otherwise; a path
// whose every completion is no more probable than the observed table adds
// the whole of its completions at once (their sum has a closed form), one
// whose every completion is more probable is dropped. Probabilities within
// a relative 1e-7 of the observed one count as equal, as floating-point
// ties.
//
// `progress` is called now and then with the share done (0 to 1); when it
// returns false the enumeration stops with kExactCancelled. When the work
// would pass `limits.work`, or the largest column alone could split in
// more ways, the test stops with kExactTooLarge; at the deadline with
// kExactPastTime; when its node tables would pass `limits.bytes` with
// kExactPastMemory. The table's total is otherwise free. On any status but
// kComputed `p` is left as it was.
NumericStatus FreemanHaltonExact(std::span<const std::int32_t> counts, int rows, int cols, long double& p,
                                 const std::function<bool(long double)>& progress,
                                 const ExactLimits& limits = CurrentExactLimits());
