#include "numeric/contingency_exact.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

using Totals = std::vector<std::int64_t>;

// ln n! looked up for n up to the table's total (at most kTabled entries,
// 64 MiB): the enumeration asks for it at every split of every column,
// where lgamma would cost most of its time. Each entry from lgamma itself,
// so none carries the rounding of a running sum; past the table lgamma.
class LogFactorials {
 public:
  static constexpr std::int64_t kTabled = std::int64_t{1} << 22;
  explicit LogFactorials(std::int64_t most) : table_(static_cast<std::size_t>(std::min(most, kTabled - 1)) + 1) {
    for (std::size_t n = 0; n < table_.size(); ++n) table_[n] = std::lgamma(static_cast<long double>(n) + 1);
  }
  long double operator()(std::int64_t n) const {
    return static_cast<std::size_t>(n) < table_.size() ? table_[static_cast<std::size_t>(n)]
                                                       : std::lgamma(static_cast<long double>(n) + 1);
  }

 private:
  std::vector<long double> table_;
};

// An upper bound on the ways of splitting a column of total c over rows
// that can take at most `caps`: the splits of c into as many parts, and the
// choices of each part but the last. A first column that alone splits past
// the budget stops the test before any work.
long double SplitsAtMost(std::int64_t c, const std::vector<std::int64_t>& caps) {
  long double product = 1, binomial = 1;
  for (std::size_t i = 0; i + 1 < caps.size(); ++i) {
    product *= static_cast<long double>(std::min(caps[i], c) + 1);
    binomial *= static_cast<long double>(c + 1 + static_cast<std::int64_t>(i)) / static_cast<long double>(i + 1);
  }
  return std::min(product, binomial);
}

// Paths that reached a node, merged by their past sum of log x! (kept to
// 1e-7, far inside the tie tolerance): the exact past of the first and how
// many paths share it.
struct Paths {
  long double past = 0;
  long double count = 0;
};
using PathMap = std::unordered_map<std::int64_t, Paths>;
// Nodes of one stage: the sorted row totals still to fill.
using Stage = std::map<Totals, PathMap>;

constexpr long double kTieTolerance = 1e-7L;
constexpr long double kPathKeyScale = 1e7L;

// The least sum of log x! of one column of total `c` over rows that can take
// at most `caps`: the counts as equal as the caps allow (log x! is convex).
long double ColumnLeast(const LogFactorials& log_factorial, std::int64_t c, Totals caps) {
  std::sort(caps.begin(), caps.end());
  long double sum = 0;
  std::int64_t left = c;
  for (std::size_t i = 0; i < caps.size(); ++i) {
    const auto rest = static_cast<std::int64_t>(caps.size() - i);
    if (caps[i] * rest <= left) {
      sum += log_factorial(caps[i]);
      left -= caps[i];
      continue;
    }
    const std::int64_t share = left / rest, extra = left % rest;
    sum += static_cast<long double>(extra) * log_factorial(share + 1) +
           static_cast<long double>(rest - extra) * log_factorial(share);
    break;
  }
  return sum;
}

// The greatest such sum: the column's count piled into the largest caps
// first (a convex sum is greatest at a vertex, and log (a + b)! >= log a! +
// log b!).
long double ColumnMost(const LogFactorials& log_factorial, std::int64_t c, Totals caps) {
  std::sort(caps.rbegin(), caps.rend());
  long double sum = 0;
  for (std::int64_t cap : caps) {
    const std::int64_t x = std::min(cap, c);
    sum += log_factorial(x);
    c -= x;
    if (c == 0) break;
  }
  return sum;
}

class Network {
 public:
  Network(const LogFactorials& log_factorial, Totals rows, Totals cols, long double observed,
          const std::function<bool(long double)>& progress, std::size_t budget)
      : log_factorial_(log_factorial),
        rows_(std::move(rows)),
        cols_(std::move(cols)),
        observed_(observed),
        progress_(progress),
        budget_(budget) {
    bounds_.resize(cols_.size() + 1);
    std::int64_t n = 0;
    for (std::int64_t r : rows_) n += r;
    log_constant_ = -log_factorial_(n);
    for (std::int64_t r : rows_) log_constant_ += log_factorial_(r);
    for (std::int64_t c : cols_) log_constant_ += log_factorial_(c);
  }

  NumericStatus Run(long double& p) {
    Totals start = rows_;
    std::sort(start.begin(), start.end());
    Stage stage;
    stage[start][0] = {0, 1};
    const std::size_t last = cols_.size() - 1;
    for (std::size_t j = 0; j < last; ++j) {
      Stage next;
      std::size_t done = 0;
      for (const auto& [left, paths] : stage) {
        if (!progress_((j + static_cast<long double>(done++) / stage.size()) / last)) return kExactCancelled;
        if (!Expand(j, left, paths, next)) return kExactTooLarge;
      }
      stage = std::move(next);
    }
    for (const auto& [left, paths] : stage) {
      long double tail = 0;
      for (std::int64_t r : left) tail += log_factorial_(r);
      for (const auto& [key, path] : paths) Count(path, path.past + tail);
    }
    if (!progress_(1)) return kExactCancelled;
    p = std::min(sum_, 1.0L);
    return kComputed;
  }

 private:
  // What the completions of a node at column j can reach: the least and the
  // greatest sum of log x! of the columns left, and the log of the sum of
  // their prod 1/x! (the multinomial N! / (prod R! prod C!)).
  struct Bounds {
    long double least = 0, most = 0, all = 0;
  };
  const Bounds& BoundsOf(std::size_t j, const Totals& left) {
    auto [it, added] = bounds_[j].try_emplace(left);
    if (!added) return it->second;
    // A new node costs its bounds: counted in the budget, so that a table of
    // huge counts, whose columns split in millions of ways, stops in time.
    steps_ += left.size() + cols_.size() - j;
    Bounds& b = it->second;
    std::int64_t n = 0;
    for (std::int64_t r : left) {
      n += r;
      b.all -= log_factorial_(r);
    }
    b.all += log_factorial_(n);
    // Each bound two ways, relaxing the row totals (column by column) or the
    // column totals (row by row); both hold, so the tighter of each is kept.
    const Totals columns(cols_.begin() + static_cast<std::ptrdiff_t>(j), cols_.end());
    long double least_by_rows = 0, most_by_rows = 0;
    for (std::int64_t c : columns) {
      b.least += ColumnLeast(log_factorial_, c, left);
      b.most += ColumnMost(log_factorial_, c, left);
      b.all -= log_factorial_(c);
    }
    for (std::int64_t r : left) {
      least_by_rows += ColumnLeast(log_factorial_, r, columns);
      most_by_rows += ColumnMost(log_factorial_, r, columns);
    }
    b.least = std::max(b.least, least_by_rows);
    b.most = std::min(b.most, most_by_rows);
    return b;
  }

  // A path with this past reaching a node with these bounds: settled at once
  // (true) when all or none of its completions count, else left open.
  bool Settled(long double past, long double count, const Bounds& b) {
    if (past + b.least >= observed_ - kTieTolerance) {
      sum_ += count * std::exp(log_constant_ - past + b.all);
      return true;
    }
    return past + b.most < observed_ - kTieTolerance;
  }

  // The open paths of one node at column j, carried into the next stage one
  // column further.
  bool Expand(std::size_t j, const Totals& left, const PathMap& paths, Stage& next) {
    std::vector<const Paths*> open;
    const Bounds& b = BoundsOf(j, left);
    for (const auto& [key, path] : paths)
      if (j > 0 || !Settled(path.past, path.count, b)) open.push_back(&path);
    if (open.empty()) return true;
    Totals x(left.size(), 0);
    return Allocate(j, 0, cols_[j], left, x, open, next);
  }

  // Every way of splitting `c` over the rows from `i` on within `left`.
  bool Allocate(std::size_t j, std::size_t i, std::int64_t c, const Totals& left, Totals& x,
                const std::vector<const Paths*>& open, Stage& next) {
    if (i + 1 == left.size()) {
      if (c > left[i]) return true;
      x[i] = c;
      return Arrive(j + 1, left, x, open, next);
    }
    std::int64_t room = 0;
    for (std::size_t k = i + 1; k < left.size(); ++k) room += left[k];
    for (std::int64_t v = std::max<std::int64_t>(0, c - room); v <= std::min(c, left[i]); ++v) {
      x[i] = v;
      if (!Allocate(j, i + 1, c - v, left, x, open, next)) return false;
    }
    return true;
  }

  // The open paths arriving at the node of column j that `x` leads to from
  // `left`: settled by that node's bounds, or merged into it.
  bool Arrive(std::size_t j, const Totals& left, const Totals& x, const std::vector<const Paths*>& open,
              Stage& next) {
    Totals rest(left.size());
    long double step = 0;
    for (std::size_t k = 0; k < left.size(); ++k) {
      rest[k] = left[k] - x[k];
      step += log_factorial_(x[k]);
    }
    std::sort(rest.begin(), rest.end());
    if (++steps_ > budget_) return false;  // every split is work, open paths or not
    const Bounds& b = BoundsOf(j, rest);
    PathMap* into = nullptr;
    for (const Paths* path : open) {
      if (++steps_ > budget_) return false;
      const long double past = path->past + step;
      if (Settled(past, path->count, b)) continue;
      if (into == nullptr) into = &next[rest];
      auto [it, added] = into->try_emplace(std::llround(past * kPathKeyScale), Paths{past, 0});
      it->second.count += path->count;
    }
    return true;
  }

  void Count(const Paths& path, long double total) {
    if (total >= observed_ - kTieTolerance) sum_ += path.count * std::exp(log_constant_ - total);
  }

  const LogFactorials& log_factorial_;
  Totals rows_, cols_;
  long double observed_;
  const std::function<bool(long double)>& progress_;
  std::size_t budget_;
  long double log_constant_ = 0;
  long double sum_ = 0;
  std::size_t steps_ = 0;
  std::vector<std::map<Totals, Bounds>> bounds_;
};

}  // namespace

NumericStatus FreemanHaltonExact(std::span<const std::int32_t> counts, int rows, int cols, long double& p,
                                 const std::function<bool(long double)>& progress, std::size_t budget) {
  // The network runs over the shorter side, so that its nodes are short.
  const bool transpose = rows > cols;
  const int r = transpose ? cols : rows, c = transpose ? rows : cols;
  Totals row_totals(static_cast<std::size_t>(r), 0), col_totals(static_cast<std::size_t>(c), 0);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      const std::int64_t x = counts[static_cast<std::size_t>(i * cols + j)];
      row_totals[static_cast<std::size_t>(transpose ? j : i)] += x;
      col_totals[static_cast<std::size_t>(transpose ? i : j)] += x;
    }
  std::int64_t n = 0;
  for (std::int64_t t : row_totals) n += t;
  // Larger columns first: the early stages then split the most, and the
  // bounds of the later ones are tight.
  std::sort(col_totals.rbegin(), col_totals.rend());
  // A single column of millions splits in millions of ways: past the budget
  // at once, whatever the total.
  if (SplitsAtMost(col_totals.front(), row_totals) > static_cast<long double>(budget)) return kExactTooLarge;
  const LogFactorials log_factorial(n);
  long double observed = 0;
  for (const std::int32_t x : counts.first(static_cast<std::size_t>(rows * cols))) observed += log_factorial(x);
  Network network(log_factorial, std::move(row_totals), std::move(col_totals), observed, progress, budget);
  return network.Run(p);
}
