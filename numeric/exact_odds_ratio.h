#pragma once
// Exact conditional inference on the common odds ratio psi of one or more
// two-by-two tables: the conditional maximum-likelihood estimate and the
// exact (Fisher) and mid-p confidence limits.
//
// All of it rests on the exact distribution of T, the sum over the active
// strata of the top-left cell, given every table's margins: P(T = t) is
// proportional to c(t - TMin) psi^t, where c is the product of the strata's
// hypergeometric polynomials (Breslow and Day, Statistical Methods in Cancer
// Research I (1980), 4.4; Mehta, Patel and Gray, JASA 80 (1985)).
//
// Use, for one set of strata: ExactSetup (or keep the defaults); ExactCheck,
// and stop on a non-zero result; ExactBuild; then ExactCMLE and ExactLimit
// for each limit wanted. Release frees the distribution; so does the next
// build or the destructor. Nothing here shows anything: the results are the
// error codes below, for the caller to word.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "numeric/exact_stratum.h"

// Results of ExactCheck.
inline constexpr int kExactChecked = 0;
inline constexpr int kExactNoMemory = 1;        // the work arrays cannot be allocated
inline constexpr int kExactRangeTooWide = 2;    // more values of T, or more work, than the bounds below
inline constexpr int kExactTooManyStrata = 3;   // more than min(MaxStrata, 50)
inline constexpr int kExactBadCell = 4;         // a cell < 0 or > MaxCount, or a weight < 0
inline constexpr int kExactNoInformation = 5;   // no active stratum with A D > 0 or B C > 0
// Results of ExactCMLE and ExactLimit, besides 0.
inline constexpr int kExactNoSignChange = 1;    // the bracketing found no sign change
inline constexpr int kExactNoConvergence = 2;   // the root finder ran out of steps
inline constexpr int kExactBadConfidence = 3;   // Conf outside [0, 1)
inline constexpr int kExactNotBuilt = 6;        // no successful ExactCheck and ExactBuild

// Where T lies, from ExactCheck.
inline constexpr int kBoundaryNone = 0;     // inside its range: everything is solved
inline constexpr int kBoundaryAtMinimum = 1;  // estimate and lower limit 0
inline constexpr int kBoundaryAtMaximum = 2;  // estimate and upper limit Infinity

// Most coefficients the distribution may have (values T can take), and most
// multiply-adds its product of the strata's polynomials may cost (about ten
// seconds): past either ExactCheck refuses with kExactRangeTooWide rather
// than run for minutes. Ten strata of about a thousand per cell take 2e8.
inline constexpr int kExactMaxCoefficients = 1000000;
inline constexpr long double kExactMostWork = 1e10L;

class ExactOddsRatio {
 public:
  // The limits every analysis uses.
  static constexpr int kDefaultMaxIter = 100;
  static constexpr long double kDefaultTol = 0.00001L;
  static constexpr long double kDefaultInfinity = 1e99L;
  static constexpr int kDefaultMaxStrata = 20;
  // Two cells of this size still have a total within 32 bits.
  static constexpr std::int32_t kDefaultMaxCount = 1000000000;

  // max_iter bounds the bracketing and the root finder; tol is the root
  // finder's relative tolerance; `infinity` is reported for an infinite
  // estimate or limit; max_strata (at most 50 are ever accepted) and
  // max_count bound the strata and their cells.
  void ExactSetup(int max_iter, long double tol, long double infinity, int max_strata,
                  std::int32_t max_count);

  // Validates the strata, computes TObs, TMin and TMax and the boundary
  // state. Returns kExactChecked or the first failing check, in the order
  // of the codes above (memory, range, count, cells, information), but for
  // margins that no table has (A would have no value) and weights below 0,
  // refused as kExactBadCell before anything is sized.
  int ExactCheck(std::span<const TExactStratum> strata);

  // Builds the distribution of T for the strata last checked; a stratum of
  // weight w counts w times. Does nothing unless ExactCheck succeeded.
  void ExactBuild(std::span<const TExactStratum> strata);

  // Conditional maximum-likelihood estimate: the psi at which the
  // conditional mean of T equals TObs. `start` is the first trial point of
  // the bracketing (callers pass 1; any value from 1e-99 to 1e99 serves).
  // At the boundaries the estimate is 0 or
  // Infinity without solving.
  int ExactCMLE(long double start, long double& estimate) const;

  // One limit at confidence `conf` in [0, 1): the lower or the upper, exact
  // (P(T >= TObs) or P(T <= TObs) = (1 - conf)/2) or mid-p (the observed
  // value counted half). `start` places the first trial point; any value
  // from 1e-99 to 1e99 gives the same root, to the tolerance. A lower limit at the minimum is 0 and an
  // upper limit at the maximum Infinity, without solving. kExactBadConfidence
  // leaves `limit` untouched.
  int ExactLimit(bool lower, bool exact, long double start, long double conf,
                 long double& limit) const;

  // Frees the distribution.
  void Release();

  std::int64_t TObs() const { return t_obs_; }
  std::int64_t TMin() const { return t_min_; }
  std::int64_t TMax() const { return t_max_; }
  int Boundary() const { return boundary_; }
  // c(0) .. c(TMax - TMin), proportional to P(T = TMin + k) at psi = 1.
  const std::vector<long double>& Dist() const { return dist_; }

 private:
  // Solves sum weight(k) c(k) psi^k over k < count / Dist(psi) = target,
  // bracketing upward from 0 and `start`.
  int Solve(const std::function<long double(std::size_t)>& weight, std::size_t count, long double target,
            long double start, long double& root) const;
  // first_ and last_: where ln c(k) is finite.
  void FindFiniteRange();

  int max_iter_ = kDefaultMaxIter;
  long double tol_ = kDefaultTol;
  long double infinity_ = kDefaultInfinity;
  int max_strata_ = kDefaultMaxStrata;
  std::int32_t max_count_ = kDefaultMaxCount;

  std::int64_t t_obs_ = 0, t_min_ = 0, t_max_ = 0;
  bool checked_ = false;
  int boundary_ = kBoundaryNone;
  std::vector<long double> dist_;
  std::vector<long double> log_dist_;  // ln c(k); -inf where a product's c(k) underflowed to 0
  std::size_t first_ = 0, last_ = 0;
};
