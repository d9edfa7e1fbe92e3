#include "numeric/contingency_exact.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <vector>

#include "numeric/log_gamma.h"

namespace {

constexpr int kMostRows = 6;
using Row = std::array<std::int64_t, kMostRows>;

// ln n! in fixed point: units of 2^-k with k chosen so that ln N! of the
// table's total stays below 2^61. A sum of log x! over any table with the
// margins is then an exact integer sum, the same whatever the order of its
// terms, so two paths through the same cells carry equal pasts, and the
// convex cost functions below stay convex (their steps, ln(x + 1) 2^k, dwarf
// the rounding). Entries up to kTabled from lgamma (each on its own, none
// carrying a running sum's rounding); past the table LogGamma on demand.
class LogFactorials {
 public:
  static constexpr std::int64_t kTabled = std::int64_t{1} << 22;
  explicit LogFactorials(std::int64_t most) {
    const long double top = LogGamma(static_cast<long double>(most) + 1) + 1;
    int k = 61;
    while (k > 0 && std::ldexp(top, k) >= std::ldexp(1.0L, 61)) --k;
    scale_ = std::ldexp(1.0L, k);
    table_.resize(static_cast<std::size_t>(std::min(most, kTabled - 1)) + 1);
    for (std::size_t n = 0; n < table_.size(); ++n) table_[n] = Compute(static_cast<std::int64_t>(n));
  }
  std::int64_t operator()(std::int64_t n) const {
    return static_cast<std::size_t>(n) < table_.size() ? table_[static_cast<std::size_t>(n)] : Compute(n);
  }
  std::int64_t Fixed(long double x) const { return std::llround(x * scale_); }
  long double Real(std::int64_t x) const { return static_cast<long double>(x) / scale_; }

 private:
  std::int64_t Compute(std::int64_t n) const {
    return std::llround(LogGamma(static_cast<long double>(n) + 1) * scale_);
  }
  long double scale_ = 1;
  std::vector<std::int64_t> table_;
};

// A node's margins: the row totals still to fill (sorted, ascending) and
// the column totals still to place.
struct Margins {
  Row rows{};
  int nrows = 0;
  const std::int64_t* cols = nullptr;
  int ncols = 0;
};

// The least sum of ln x! over the tables with these margins: the most
// probable completion, the longest path of the network (Mehta and Patel,
// JASA 78 (1983) 427-434). A separable convex cost over the transportation
// polytope is least where no cycle of unit moves (+1 on one cell, -1 on the
// next, round the rows and columns) lowers it (R. K. Ahuja, T. L. Magnanti
// and J. B. Orlin, Network Flows, 1993, ch. 14): start at the rounded
// expected counts, and cancel negative cycles found by Bellman-Ford on the
// residual graph of rows and columns until none is left. Costs are the
// fixed-point steps of ln x!, so the cancelling ends, exactly.
std::int64_t LeastSum(const LogFactorials& lf, const Margins& m) {
  const int nr = m.nrows, nc = m.ncols;
  std::array<std::array<std::int64_t, kMostRows>, kMostRows> x{};
  std::int64_t n = 0;
  for (int i = 0; i < nr; ++i) n += m.rows[static_cast<std::size_t>(i)];
  if (n == 0) return 0;
  std::array<std::int64_t, kMostRows> row_short{}, col_short{};
  for (int i = 0; i < nr; ++i) row_short[static_cast<std::size_t>(i)] = m.rows[static_cast<std::size_t>(i)];
  for (int j = 0; j < nc; ++j) col_short[static_cast<std::size_t>(j)] = m.cols[j];
  for (int i = 0; i < nr; ++i)
    for (int j = 0; j < nc; ++j) {
      const std::int64_t v = m.rows[static_cast<std::size_t>(i)] * m.cols[j] / n;
      x[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = v;
      row_short[static_cast<std::size_t>(i)] -= v;
      col_short[static_cast<std::size_t>(j)] -= v;
    }
  for (int i = 0, j = 0; i < nr && j < nc;) {
    const std::int64_t v = std::min(row_short[static_cast<std::size_t>(i)], col_short[static_cast<std::size_t>(j)]);
    x[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] += v;
    row_short[static_cast<std::size_t>(i)] -= v;
    col_short[static_cast<std::size_t>(j)] -= v;
    if (row_short[static_cast<std::size_t>(i)] == 0) ++i;
    else ++j;
  }
  // Vertices 0..nr-1 are rows, nr.. columns. Row i -> column j raises
  // x[i][j]; column j -> row i lowers it.
  const int nv = nr + nc;
  auto up = [&](int i, int j) {
    const std::int64_t v = x[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    return lf(v + 1) - lf(v);
  };
  auto down = [&](int i, int j) {
    const std::int64_t v = x[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    return lf(v - 1) - lf(v);
  };
  for (;;) {
    std::array<std::int64_t, 2 * kMostRows> dist{};
    std::array<int, 2 * kMostRows> pred;
    pred.fill(-1);
    int changed = -1;
    for (int pass = 0; pass < nv; ++pass) {
      changed = -1;
      for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) {
          const auto si = static_cast<std::size_t>(i), sj = static_cast<std::size_t>(nr + j);
          if (dist[si] + up(i, j) < dist[sj]) {
            dist[sj] = dist[si] + up(i, j);
            pred[sj] = i;
            changed = nr + j;
          }
          if (x[si][static_cast<std::size_t>(j)] > 0 && dist[sj] + down(i, j) < dist[si]) {
            dist[si] = dist[sj] + down(i, j);
            pred[si] = nr + j;
            changed = i;
          }
        }
      if (changed < 0) break;
    }
    if (changed < 0) break;
    // Still relaxing after nv passes: a negative cycle runs through the
    // predecessors of `changed`.
    int v = changed;
    for (int k = 0; k < nv; ++k) v = pred[static_cast<std::size_t>(v)];
    const int start = v;
    std::int64_t cost = 0;
    std::array<std::pair<int, int>, 2 * kMostRows> edges{};
    int count = 0;
    do {
      const int u = pred[static_cast<std::size_t>(v)];
      edges[static_cast<std::size_t>(count++)] = {u, v};
      cost += u < nr ? up(u, v - nr) : down(v, u - nr);
      v = u;
    } while (v != start && count < nv);
    if (v != start || cost >= 0) break;  // cannot happen with exact costs; stop safely
    for (int k = 0; k < count; ++k) {
      const auto [u, w] = edges[static_cast<std::size_t>(k)];
      if (u < nr) ++x[static_cast<std::size_t>(u)][static_cast<std::size_t>(w - nr)];
      else --x[static_cast<std::size_t>(w)][static_cast<std::size_t>(u - nr)];
    }
  }
  std::int64_t sum = 0;
  for (int i = 0; i < nr; ++i)
    for (int j = 0; j < nc; ++j) sum += lf(x[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
  return sum;
}

// The greatest sum of ln x! over two lines of totals a and b (a + b = the
// sum of `parts`) split across `parts`: a convex sum is greatest at a vertex
// of its domain, where every cut but one is at an end of its range.
std::int64_t MostOfTwo(const LogFactorials& lf, const std::int64_t* parts, int count, std::int64_t a,
                       std::int64_t b) {
  std::int64_t best = 0;
  std::array<std::int64_t, kMostRows> lo{}, hi{};
  for (int i = 0; i < count; ++i) {
    lo[static_cast<std::size_t>(i)] = std::max<std::int64_t>(0, parts[i] - b);
    hi[static_cast<std::size_t>(i)] = std::min(parts[i], a);
  }
  auto cost = [&](int i, std::int64_t v) { return lf(v) + lf(parts[i] - v); };
  for (int free = 0; free < count; ++free)
    for (unsigned mask = 0; mask < (1u << (count - 1)); ++mask) {
      std::int64_t placed = 0, sum = 0;
      for (int i = 0, bit = 0; i < count; ++i) {
        if (i == free) continue;
        const std::int64_t v = (mask >> bit++) & 1u ? hi[static_cast<std::size_t>(i)] : lo[static_cast<std::size_t>(i)];
        placed += v;
        sum += cost(i, v);
      }
      const std::int64_t v = a - placed;
      if (v < lo[static_cast<std::size_t>(free)] || v > hi[static_cast<std::size_t>(free)]) continue;
      best = std::max(best, sum + cost(free, v));
    }
  return best;
}

// The greatest sum of ln x! of one line of total c over cells that can take
// at most `caps`: piled into the largest caps first (a convex sum is
// greatest at a vertex, and ln (a + b)! >= ln a! + ln b!).
std::int64_t LineMost(const LogFactorials& lf, std::int64_t c, const std::int64_t* caps, int count) {
  std::array<std::int64_t, kMostRows> sorted{};  // the caps, largest first
  for (int i = 0; i < count; ++i) {
    int k = i;
    for (; k > 0 && sorted[static_cast<std::size_t>(k - 1)] < caps[i]; --k)
      sorted[static_cast<std::size_t>(k)] = sorted[static_cast<std::size_t>(k - 1)];
    sorted[static_cast<std::size_t>(k)] = caps[i];
  }
  std::int64_t sum = 0;
  for (int i = 0; i < count && c > 0; ++i) {
    const std::int64_t v = std::min(sorted[static_cast<std::size_t>(i)], c);
    sum += lf(v);
    c -= v;
  }
  return sum;
}

// The greatest sum of ln x! over the tables with these margins (the least
// probable completion, the shortest path): exact for one or two columns
// left; past that the least of bounds that each hold, since ln (a + b)! >=
// ln a! + ln b!: each line on its own, or the columns (rows) merged into two
// groups, whose greatest sum is exact.
std::int64_t MostSum(const LogFactorials& lf, const Margins& m) {
  const int nr = m.nrows, nc = m.ncols;
  const std::int64_t* rows = m.rows.data();
  if (nc == 1) {
    std::int64_t sum = 0;
    for (int i = 0; i < nr; ++i) sum += lf(rows[i]);
    return sum;
  }
  std::int64_t n = 0;
  for (int j = 0; j < nc; ++j) n += m.cols[j];
  if (nc == 2) return MostOfTwo(lf, rows, nr, m.cols[0], m.cols[1]);
  std::int64_t by_cols = 0, by_rows = 0;
  for (int j = 0; j < nc; ++j) by_cols += LineMost(lf, m.cols[j], rows, nr);
  for (int i = 0; i < nr; ++i) by_rows += LineMost(lf, rows[i], m.cols, nc);
  std::int64_t best = std::min(by_cols, by_rows);
  // The columns as the first against the rest, and as two groups of about
  // equal totals; the rows as the largest against the rest.
  best = std::min(best, MostOfTwo(lf, rows, nr, m.cols[0], n - m.cols[0]));
  std::int64_t half = 0;
  for (int j = 0; j < nc; ++j)
    if (2 * (half + m.cols[j]) <= n) half += m.cols[j];
  if (half > 0 && half < n) best = std::min(best, MostOfTwo(lf, rows, nr, half, n - half));
  if (nr > 2 && rows[nr - 1] < n) best = std::min(best, MostOfTwo(lf, m.cols, nc, rows[nr - 1], n - rows[nr - 1]));
  return best;
}

// An upper bound on the ways of splitting a column of total c over rows
// that can take at most `caps`: the splits of c into as many parts, and the
// choices of each part but the last. A column that alone splits past the
// work bound stops the test before any work.
long double SplitsAtMost(std::int64_t c, const std::vector<std::int64_t>& caps) {
  long double product = 1, binomial = 1;
  for (std::size_t i = 0; i + 1 < caps.size(); ++i) {
    product *= static_cast<long double>(std::min(caps[i], c) + 1);
    binomial *= static_cast<long double>(c + 1 + static_cast<std::int64_t>(i)) / static_cast<long double>(i + 1);
  }
  return std::min(product, binomial);
}

// Open addressing from a node's packed key to its index in the stage.
class NodeIndex {
 public:
  NodeIndex() { Resize(1024); }
  // The index of `key`, or `fresh` once stored for it.
  std::pair<std::uint32_t, bool> Find(std::uint64_t key, std::uint32_t fresh) {
    if (2 * (used_ + 1) > keys_.size()) Resize(2 * keys_.size());
    std::size_t at = Slot(key);
    while (slots_[at] != 0) {
      if (keys_[at] == key) return {slots_[at] - 1, false};
      at = (at + 1) & (keys_.size() - 1);
    }
    keys_[at] = key;
    slots_[at] = fresh + 1;
    ++used_;
    return {fresh, true};
  }

 private:
  std::size_t Slot(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  void Resize(std::size_t size) {
    std::vector<std::uint64_t> keys(size);
    std::vector<std::uint32_t> slots(size, 0);
    keys.swap(keys_);
    slots.swap(slots_);
    shift_ = 64 - std::countr_zero(size);
    used_ = 0;
    for (std::size_t k = 0; k < keys.size(); ++k)
      if (slots[k] != 0) {
        std::size_t at = Slot(keys[k]);
        while (slots_[at] != 0) at = (at + 1) & (size - 1);
        keys_[at] = keys[k];
        slots_[at] = slots[k];
        ++used_;
      }
  }
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> slots_;
  int shift_ = 54;
  std::size_t used_ = 0;
};

// Paths that reached a node with the same past sum of ln x! (fixed point)
// and how many they are.
struct Path {
  std::int64_t past;
  double count;
};

struct Node {
  std::uint64_t key = 0;
  std::int64_t least = 0, most = 0;  // of the sum of ln x! of its completions
  long double all = 0;               // ln of the sum of prod 1/x! over them
  // The paths that reached it, as open addressing on their past (a count
  // of 0 an empty slot): paths through the same cells in another order
  // arrive with equal pasts (the sums are exact) and are merged as they
  // come. A table per node keeps the probes of one parent's run of paths
  // within one small table; one probe reads the path itself.
  std::vector<Path> paths;
  std::size_t used = 0;
  int shift = 64;

  // Adds `count` paths of this past; true when the past is new.
  bool Add(std::int64_t past, double count) {
    if (10 * (used + 1) > 7 * paths.size()) Rehash(std::max<std::size_t>(16, 2 * paths.size()));
    const std::size_t mask = paths.size() - 1;
    for (std::size_t at = Slot(past);; at = (at + 1) & mask) {
      Path& path = paths[at];
      if (path.count == 0) {
        path = {past, count};
        ++used;
        return true;
      }
      if (path.past == past) {
        path.count += count;
        return false;
      }
    }
  }

  // Asks the cache for the slot of `past` ahead of its Add: the pasts of a
  // run land far apart in the table, and waiting for each slot in turn was
  // most of the time.
  void Prefetch(std::int64_t past) const {
    if (!paths.empty()) __builtin_prefetch(paths.data() + Slot(past));
  }

  // The paths, out of the table, sorted by past; the node left empty.
  std::vector<Path> Take() {
    std::vector<Path> taken;
    taken.swap(paths);
    taken.erase(std::remove_if(taken.begin(), taken.end(), [](const Path& p) { return p.count == 0; }), taken.end());
    used = 0;
    std::sort(taken.begin(), taken.end(), [](const Path& a, const Path& b) { return a.past < b.past; });
    return taken;
  }

 private:
  std::size_t Slot(std::int64_t past) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(past) * 0x9E3779B97F4A7C15ull) >> shift);
  }
  void Rehash(std::size_t size) {
    std::vector<Path> old(size, Path{0, 0});
    old.swap(paths);
    shift = 64 - std::countr_zero(size);
    for (const Path& path : old)
      if (path.count != 0) {
        std::size_t at = Slot(path.past);
        while (paths[at].count != 0) at = (at + 1) & (size - 1);
        paths[at] = path;
      }
  }
};

struct Stage {
  std::vector<Node> nodes;
  NodeIndex index;
};

// The work's units: one per split of a column and per path carried along
// it; a new node costs its bounds, about as many splits as kNodeWork; a new
// past at a node its merging, sort and weight, about kPastWork. A node or
// past kept takes about kBytesPerStored of the tables (its entry, the
// table's free slots, its share of the node index).
constexpr std::size_t kNodeWork = 64;
constexpr std::size_t kPastWork = 8;
constexpr std::size_t kBytesPerStored = 40;
// About 30 ms of work (release build) between two calls of `progress`
// within a node, and 2 ms between two looks at the clock.
constexpr std::size_t kPollWork = std::size_t{1} << 20;
constexpr std::size_t kClockWork = std::size_t{1} << 16;

class Network {
 public:
  Network(const LogFactorials& lf, std::vector<std::int64_t> rows, std::vector<std::int64_t> cols,
          std::int64_t observed, const std::function<bool(long double)>& progress, const ExactLimits& limits,
          std::chrono::steady_clock::time_point deadline)
      : lf_(lf),
        rows_(std::move(rows)),
        cols_(std::move(cols)),
        progress_(progress),
        work_(limits.work),
        most_stored_(limits.bytes / kBytesPerStored),
        deadline_(deadline) {
    nrows_ = static_cast<int>(rows_.size());
    std::int64_t n = 0;
    for (std::int64_t r : rows_) n += r;
    // A key packs the remaining totals but the largest; the k-th smallest
    // remaining is at most the k-th smallest row total, so none packed
    // passes the second largest.
    std::vector<std::int64_t> sorted = rows_;
    std::sort(sorted.begin(), sorted.end());
    bits_ = static_cast<int>(std::bit_width(static_cast<std::uint64_t>(sorted[sorted.size() - 2])));
    log_constant_ = -lf_.Real(lf_(n));
    for (std::int64_t r : rows_) log_constant_ += lf_.Real(lf_(r));
    for (std::int64_t c : cols_) log_constant_ += lf_.Real(lf_(c));
    // Within the tie tolerance counts as equal; pasts closer than a
    // hundredth of it are merged (their difference is rounding, or below
    // anything the sum can resolve).
    threshold_ = observed - lf_.Fixed(1e-7L);
    merge_ = lf_.Fixed(1e-9L);
    left_.resize(cols_.size() + 1, 0);
    for (std::size_t j = cols_.size(); j-- > 0;) left_[j] = left_[j + 1] + cols_[j];
  }

  bool KeyFits() const { return (nrows_ - 1) * bits_ <= 64; }

  NumericStatus Run(long double& p) {
    Stage stage;
    Row start{};
    std::copy(rows_.begin(), rows_.end(), start.begin());
    std::sort(start.begin(), start.begin() + nrows_);
    Node root;
    root.key = Pack(start);
    root.Add(0, 1);
    stage.nodes.push_back(std::move(root));
    const std::size_t last = cols_.size() - 1;
    for (std::size_t j = 0; j < last; ++j) {
      Stage next;
      for (std::size_t k = 0; k < stage.nodes.size(); ++k) {
        done_ = (static_cast<long double>(j) + static_cast<long double>(k) / stage.nodes.size()) / last;
        if (!progress_(done_)) return kExactCancelled;
        if (std::chrono::steady_clock::now() >= deadline_) return kExactPastTime;
        if (!Expand(j, stage.nodes[k], next)) return stopped_;
      }
      live_ -= std::min(live_, stage.nodes.size());
      stage = std::move(next);
    }
    if (!progress_(1)) return kExactCancelled;
    p = std::min(sum_, 1.0L);
    return kComputed;
  }

 private:
  std::uint64_t Pack(const Row& sorted) const {
    std::uint64_t key = 0;
    for (int i = 0; i + 1 < nrows_; ++i) key = (key << bits_) | static_cast<std::uint64_t>(sorted[static_cast<std::size_t>(i)]);
    return key;
  }
  Row Unpack(std::uint64_t key, std::int64_t total) const {
    Row r{};
    std::int64_t rest = total;
    for (int i = nrows_ - 2; i >= 0; --i) {
      r[static_cast<std::size_t>(i)] = static_cast<std::int64_t>(key & ((std::uint64_t{1} << bits_) - 1));
      rest -= r[static_cast<std::size_t>(i)];
      key = bits_ == 64 ? 0 : key >> bits_;
    }
    r[static_cast<std::size_t>(nrows_ - 1)] = rest;
    return r;
  }

  void SetBounds(std::size_t j, const Row& rows, Node& node) const {
    Margins m{rows, nrows_, cols_.data() + j, static_cast<int>(cols_.size() - j)};
    node.least = LeastSum(lf_, m);
    node.most = MostSum(lf_, m);
    std::int64_t all = lf_(left_[j]);
    for (int i = 0; i < nrows_; ++i) all -= lf_(rows[static_cast<std::size_t>(i)]);
    for (std::size_t k = j; k < cols_.size(); ++k) all -= lf_(cols_[k]);
    node.all = lf_.Real(all);
  }

  // Counts `work`; false, with the reason in stopped_, when past the work
  // bound, at the deadline (looked at every kClockWork units) or when
  // `progress`, asked every kPollWork units so that a node of millions of
  // splits can still be cancelled, says stop.
  bool Charge(std::size_t work) {
    steps_ += work;
    if (steps_ > work_) return Stop(kExactTooLarge);
    if (steps_ < next_clock_) return true;
    next_clock_ = steps_ + kClockWork;
    if (std::chrono::steady_clock::now() >= deadline_) return Stop(kExactPastTime);
    if (steps_ < next_poll_) return true;
    next_poll_ = steps_ + kPollWork;
    return progress_(done_) || Stop(kExactCancelled);
  }

  bool Stop(NumericStatus why) {
    stopped_ = why;
    return false;
  }

  // The paths of one node at column j: merged, then carried over every
  // split of column j into the nodes of column j + 1, where each is
  // settled at once when all or none of that node's completions count.
  bool Expand(std::size_t j, Node& node, Stage& next) {
    std::vector<Path> paths = node.Take();
    live_ -= std::min(live_, paths.size());
    std::size_t kept = 0;
    for (std::size_t k = 0; k < paths.size(); ++k) {
      if (kept > 0 && paths[k].past - paths[kept - 1].past <= merge_) {
        paths[kept - 1].count += paths[k].count;
        continue;
      }
      paths[kept++] = paths[k];
    }
    paths.resize(kept);
    if (paths.empty()) return true;
    // weight[k]: the paths from k on, each by exp(-(past - first past)).
    const std::int64_t first = paths.front().past;
    std::vector<long double> weight(paths.size() + 1, 0);
    for (std::size_t k = paths.size(); k-- > 0;)
      weight[k] = weight[k + 1] + paths[k].count * std::exp(-lf_.Real(paths[k].past - first));
    std::vector<std::int64_t> pasts(paths.size());
    for (std::size_t k = 0; k < paths.size(); ++k) pasts[k] = paths[k].past;

    const Row rows = Unpack(node.key, left_[j]);
    Split split{j, rows, paths, pasts, weight, first, next, {}, {}, false};
    for (int i = 1; i < nrows_; ++i)
      split.tied |= rows[static_cast<std::size_t>(i)] == rows[static_cast<std::size_t>(i - 1)];
    // room[i]: what the rows from i on can still take.
    std::array<std::int64_t, kMostRows + 1> room{};
    for (int i = nrows_; i-- > 0;) room[static_cast<std::size_t>(i)] = room[static_cast<std::size_t>(i + 1)] + rows[static_cast<std::size_t>(i)];
    split.room = room;
    return Allocate(split, 0, cols_[j], 0);
  }

  struct Split {
    std::size_t j;
    const Row& rows;
    const std::vector<Path>& paths;
    const std::vector<std::int64_t>& pasts;
    const std::vector<long double>& weight;
    std::int64_t first;
    Stage& next;
    std::array<std::int64_t, kMostRows + 1> room;
    Row x;
    bool tied;  // some rows have equal totals
  };

  // Every way of splitting `c` over the rows from `i` on; `step` the sum of
  // ln x! of the rows before.
  bool Allocate(Split& s, int i, std::int64_t c, std::int64_t step) {
    const auto si = static_cast<std::size_t>(i);
    if (i + 2 == nrows_ && s.j + 2 == cols_.size()) return LastPair(s, c, step);
    const bool tied = i > 0 && s.rows[si] == s.rows[si - 1];
    if (i + 1 == nrows_) {
      if (tied && c > s.x[si - 1]) return true;
      s.x[si] = c;
      return Arrive(s, step + lf_(c));
    }
    const std::int64_t lo = std::max<std::int64_t>(0, c - s.room[si + 1]),
                       hi = std::min({c, s.rows[si], tied ? s.x[si - 1] : c});
    for (std::int64_t v = lo; v <= hi; ++v) {
      s.x[si] = v;
      if (!Allocate(s, i + 1, c - v, step + lf_(v))) return false;
    }
    return true;
  }

  // The last two rows of a split of the last column but one, whose
  // completion is then fixed: each split's paths from a sorted past on
  // count, none carried. The split's probability h, prod 1/(x! (r - x)!)
  // over the rows, moves from one split to the next by a ratio of
  // integers, (r_a - v)/(v + 1) w/(r_b - w + 1) as row a takes one more and
  // row b one fewer: an exp only where h starts or has underflowed.
  bool LastPair(Split& s, std::int64_t c, std::int64_t step) {
    const auto a = static_cast<std::size_t>(nrows_ - 2), b = a + 1;
    std::int64_t before = step;  // ln x! and ln (r - x)! of the rows before a
    for (std::size_t i = 0; i < a; ++i) before += lf_(s.rows[i] - s.x[i]);
    const std::int64_t ra = s.rows[a], rb = s.rows[b];
    std::int64_t lo = std::max<std::int64_t>(0, c - rb), hi = std::min(c, ra);
    if (a > 0 && ra == s.rows[a - 1]) hi = std::min(hi, s.x[a - 1]);
    if (ra == rb) lo = std::max(lo, (c + 1) / 2);  // w <= v
    if (lo > hi) return true;
    if (!Charge(static_cast<std::size_t>(hi - lo + 1))) return false;
    constexpr long double kSmallest = 1e-4800L;
    long double h = 0;
    const auto begin = s.pasts.begin(), end = s.pasts.end();
    for (std::int64_t v = lo; v <= hi; ++v) {
      const std::int64_t w = c - v;
      const std::int64_t total = before + lf_(v) + lf_(ra - v) + lf_(w) + lf_(rb - w);
      const auto counted = static_cast<std::size_t>(std::lower_bound(begin, end, threshold_ - total) - begin);
      if (counted < s.pasts.size()) {
        if (!(h > kSmallest)) h = std::exp(log_constant_ - lf_.Real(s.first + total));
        long double ways = 1;
        if (s.tied) {
          s.x[a] = v;
          s.x[b] = w;
          ways = Ways(s);
        }
        sum_ += s.weight[counted] * h * ways;
      }
      if (h > kSmallest)
        h *= static_cast<long double>(ra - v) / static_cast<long double>(v + 1) * static_cast<long double>(w) /
             static_cast<long double>(rb - w + 1);
    }
    return true;
  }

  // The splits that differ from this one by the order of rows of equal
  // totals (x is enumerated non-increasing along each run of them): each
  // leads to the same node with the same past, so one stands for all,
  // counted as g! / prod k! for a run of g rows whose x take a value k
  // times each.
  long double Ways(const Split& s) const {
    static constexpr long double kFactorial[] = {1, 1, 2, 6, 24, 120, 720};
    long double ways = 1;
    for (int i = 0; i < nrows_;) {
      int g = i + 1, same = 1;
      while (g < nrows_ && s.rows[static_cast<std::size_t>(g)] == s.rows[static_cast<std::size_t>(i)]) ++g;
      ways *= kFactorial[g - i];
      for (int k = i + 1; k <= g; ++k) {
        if (k < g && s.x[static_cast<std::size_t>(k)] == s.x[static_cast<std::size_t>(k - 1)]) {
          ++same;
          continue;
        }
        ways /= kFactorial[same];
        same = 1;
      }
      i = g;
    }
    return ways;
  }

  bool Arrive(Split& s, std::int64_t step) {
    if (!Charge(1)) return false;
    const long double ways = s.tied ? Ways(s) : 1;
    Row rest{};
    for (int i = 0; i < nrows_; ++i) {
      const auto si = static_cast<std::size_t>(i);
      std::int64_t v = s.rows[si] - s.x[si];
      int k = i;
      while (k > 0 && rest[static_cast<std::size_t>(k - 1)] > v) {
        rest[static_cast<std::size_t>(k)] = rest[static_cast<std::size_t>(k - 1)];
        --k;
      }
      rest[static_cast<std::size_t>(k)] = v;
    }
    const std::size_t j = s.j + 1;
    std::int64_t least, most;
    long double all;
    Node* child = nullptr;
    if (j + 1 == cols_.size()) {
      // One column left: the completion is the rest itself.
      least = 0;
      for (int i = 0; i < nrows_; ++i) least += lf_(rest[static_cast<std::size_t>(i)]);
      most = least;
      all = -lf_.Real(least);
    } else {
      const std::uint64_t key = Pack(rest);
      const auto [at, added] = s.next.index.Find(key, static_cast<std::uint32_t>(s.next.nodes.size()));
      if (added) {
        if (!Charge(kNodeWork) || !Store(1)) return false;
        Node fresh;
        fresh.key = key;
        SetBounds(j, rest, fresh);
        s.next.nodes.push_back(std::move(fresh));
      }
      child = &s.next.nodes[at];
      least = child->least;
      most = child->most;
      all = child->all;
    }
    // Paths from `counted` on count with all their completions; those
    // before `open` with none; those between go on to the child.
    const auto begin = s.pasts.begin();
    const std::size_t counted =
        static_cast<std::size_t>(std::lower_bound(begin, s.pasts.end(), threshold_ - step - least) - begin);
    if (counted < s.pasts.size())
      sum_ += ways * s.weight[counted] * std::exp(log_constant_ - lf_.Real(s.first + step) + all);
    if (child == nullptr) return true;
    const std::size_t open =
        static_cast<std::size_t>(std::lower_bound(begin, begin + static_cast<std::ptrdiff_t>(counted),
                                                  threshold_ - step - most) - begin);
    if (open == counted) return true;
    if (!Charge(counted - open)) return false;
    constexpr std::size_t kAhead = 8;
    for (std::size_t k = open; k < std::min(counted, open + kAhead); ++k) child->Prefetch(s.paths[k].past + step);
    for (std::size_t k = open; k < counted; ++k) {
      if (k + kAhead < counted) child->Prefetch(s.paths[k + kAhead].past + step);
      const std::int64_t past = s.paths[k].past + step;
      if (child->Add(past, s.paths[k].count * static_cast<double>(ways)) && (!Store(1) || !Charge(kPastWork)))
        return false;
    }
    return true;
  }

  bool Store(std::size_t items) {
    live_ += items;
    return live_ <= most_stored_ || Stop(kExactPastMemory);
  }

  const LogFactorials& lf_;
  std::vector<std::int64_t> rows_, cols_, left_;
  const std::function<bool(long double)>& progress_;
  std::size_t work_, most_stored_;
  std::chrono::steady_clock::time_point deadline_;
  int nrows_ = 0, bits_ = 0;
  std::int64_t threshold_ = 0, merge_ = 0;
  long double log_constant_ = 0, sum_ = 0;
  std::size_t steps_ = 0, live_ = 0, next_poll_ = kPollWork, next_clock_ = kClockWork;
  long double done_ = 0;  // the share done, as `progress` last heard it
  NumericStatus stopped_ = kExactTooLarge;  // why Charge or Store said stop
};

// The program's limits for calls that name none; the defaults until
// SetExactLimits.
struct SharedLimits {
  std::atomic<std::size_t> work{ExactLimits{}.work};
  std::atomic<std::chrono::milliseconds::rep> time{ExactLimits{}.time.count()};
  std::atomic<std::size_t> bytes{ExactLimits{}.bytes};
};

SharedLimits& Shared() {
  static SharedLimits limits;
  return limits;
}

}  // namespace

ExactLimits CurrentExactLimits() {
  const SharedLimits& shared = Shared();
  return {shared.work.load(), std::chrono::milliseconds(shared.time.load()), shared.bytes.load()};
}

void SetExactLimits(const ExactLimits& limits) {
  SharedLimits& shared = Shared();
  shared.work = limits.work;
  shared.time = limits.time.count();
  shared.bytes = limits.bytes;
}

NumericStatus FreemanHaltonExact(std::span<const std::int32_t> counts, int rows, int cols, long double& p,
                                 const std::function<bool(long double)>& progress, const ExactLimits& limits) {
  const auto deadline = std::chrono::steady_clock::now() + limits.time;
  // The network runs over the shorter side, so that its nodes are short.
  const bool transpose = rows > cols;
  const int r = transpose ? cols : rows, c = transpose ? rows : cols;
  std::vector<std::int64_t> row_totals(static_cast<std::size_t>(r), 0), col_totals(static_cast<std::size_t>(c), 0);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      const std::int64_t x = counts[static_cast<std::size_t>(i * cols + j)];
      row_totals[static_cast<std::size_t>(transpose ? j : i)] += x;
      col_totals[static_cast<std::size_t>(transpose ? i : j)] += x;
    }
  std::int64_t n = 0;
  for (std::int64_t t : row_totals) n += t;
  // Smaller columns first: the nodes of the early stages are then few, and
  // the largest columns are split last, where each split is settled by a
  // search through the node's sorted pasts (about four times less work
  // than the other order on tables of 100 to 500).
  std::sort(col_totals.begin(), col_totals.end());
  // A single column of millions splits in millions of ways: past the work bound
  // at once, whatever the total.
  if (SplitsAtMost(col_totals.back(), row_totals) > static_cast<long double>(limits.work)) return kExactTooLarge;
  const LogFactorials lf(n);
  std::int64_t observed = 0;
  for (const std::int32_t x : counts.first(static_cast<std::size_t>(rows * cols))) observed += lf(x);
  Network network(lf, std::move(row_totals), std::move(col_totals), observed, progress, limits, deadline);
  if (!network.KeyFits()) return kExactTooLarge;
  return network.Run(p);
}
