/*
 * Measures agreement beyond chance from a table passed as a flat span, row after row. Plain and
 * weighted kappa both start from MarginsOf and refuse an empty table or one where
 * ChanceAgreementIsOne holds, since both divide by 1 - pe. The plain form sums raw counts and
 * scales them at the end; the weighted form works in proportions and needs two passes. The
 * two-by-two adjustment reads its four cells directly and uses none of these helpers.
 */
#include "numeric/kappa.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// The table's total and margins. With counts below 10^7 every sum and the
// products of margins are exact in extended precision.
struct Margins {
  long double n = 0;
  std::vector<long double> rows, cols;
};

Margins MarginsOf(std::span<const long double> counts, int k) {
  Margins m;
  m.rows.assign(static_cast<std::size_t>(k), 0);
  m.cols.assign(static_cast<std::size_t>(k), 0);
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j) {
      // Row i starts at i * k, so the caller must supply at least k * k entries.
      const long double c = counts[static_cast<std::size_t>(i * k + j)];
      m.rows[static_cast<std::size_t>(i)] += c;
      m.cols[static_cast<std::size_t>(j)] += c;
      m.n += c;
    }
  return m;
}

// pe = 1: every subject in one row and one column. Off the diagonal every
// weight is below 1, so weighted kappa is then 0 / 0 too. Tested on the
// exact sums rather than on pe, which rounding may leave a hair below 1.
bool ChanceAgreementIsOne(const Margins& m) {
  // Ten subjects in one cell give 10 * 10 = 100 = n^2; split 9 and 1 on the diagonal they give 82,
  // and kappa exists.
  long double chance = 0;
  for (std::size_t i = 0; i < m.rows.size(); ++i) chance += m.rows[i] * m.cols[i];
  return chance >= m.n * m.n;
}

}  // namespace

NumericStatus KappaStat(std::span<const long double> counts, int k, KappaResult& result) {
  const Margins m = MarginsOf(counts, k);
  if (m.n <= 0) return kMainNotComputed;
  long double diagonal = 0, chance = 0, s = 0;
  for (int i = 0; i < k; ++i) {
    const auto u = static_cast<std::size_t>(i);
    diagonal += counts[static_cast<std::size_t>(i * k + i)];
    chance += m.rows[u] * m.cols[u];
    s += m.rows[u] * m.cols[u] * (m.rows[u] + m.cols[u]);
  }
  if (ChanceAgreementIsOne(m)) return kMainNotComputed;
  const long double n = m.n;
  result.N = n;
  result.Po = diagonal / n;
  result.Pe = chance / (n * n);
  result.Kappa = (result.Po - result.Pe) / (1 - result.Pe);
  // s is cubic in the counts, hence n^3. The table 20 5 / 10 15 gives Po 0.7, Pe 0.5, kappa 0.4
  // and radicand 0.25 + 0.5 - 0.51 = 0.24, so SE is about 0.139.
  const long double radicand = result.Pe * result.Pe + result.Pe - s / (n * n * n);
  result.SE = radicand > 0 ? std::sqrt(radicand) / ((1 - result.Pe) * std::sqrt(n)) : 0;
  // Happens when one observer puts every subject in one category and the other does not: Po equals
  // Pe, and the radicand cancels to 0.
  if (result.SE <= 0) {
    result.Z = 0;
    return kSecondaryNotComputed;
  }
  result.Z = result.Kappa / result.SE;
  return kComputed;
}

long double KappaWeight(KappaWeights weights, int i, int j, int k) {
  if (i == j) return 1;
  if (weights == KappaWeights::Identity || k < 2) return 0;
  // Neighbours among k = 4 categories have d = 1/3: linear weight 2/3, quadratic 8/9.
  const long double d = std::fabs(static_cast<long double>(i - j)) / (k - 1);
  return weights == KappaWeights::Linear ? 1 - d : 1 - d * d;
}

NumericStatus WeightedKappa(std::span<const long double> counts, int k, KappaWeights weights,
                            WeightedKappaResult& result) {
  const Margins m = MarginsOf(counts, k);
  if (m.n <= 0 || ChanceAgreementIsOne(m)) return kMainNotComputed;
  const long double n = m.n;
  auto w = [&](int i, int j) { return KappaWeight(weights, i, j, k); };
  auto p = [&](int i, int j) { return counts[static_cast<std::size_t>(i * k + j)] / n; };
  auto row = [&](int i) { return m.rows[static_cast<std::size_t>(i)] / n; };
  auto col = [&](int j) { return m.cols[static_cast<std::size_t>(j)] / n; };

  long double po = 0, pe = 0;
  std::vector<long double> row_weight(static_cast<std::size_t>(k), 0), col_weight(static_cast<std::size_t>(k), 0);
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j) {
      po += w(i, j) * p(i, j);
      pe += w(i, j) * row(i) * col(j);
      row_weight[static_cast<std::size_t>(i)] += col(j) * w(i, j);
      col_weight[static_cast<std::size_t>(j)] += row(i) * w(i, j);
    }
  const long double kappa = (po - pe) / (1 - pe);

  // A second pass is needed because each term uses the finished row and column weights and kappa.
  long double null_sum = 0, sum = 0;
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j) {
      const long double margin = row_weight[static_cast<std::size_t>(i)] + col_weight[static_cast<std::size_t>(j)];
      null_sum += row(i) * col(j) * (w(i, j) - margin) * (w(i, j) - margin);
      const long double d = w(i, j) - margin * (1 - kappa);
      sum += p(i, j) * d * d;
    }
  const long double scale = n * (1 - pe) * (1 - pe);
  const long double null_var = (null_sum - pe * pe) / scale;
  // This is the mean of d over the observed table, so var is a mean square less a squared mean. In
  // the null variance the corresponding mean is -pe.
  const long double bias = kappa - pe * (1 - kappa);
  const long double var = (sum - bias * bias) / scale;
  result.Po = po;
  result.Pe = pe;
  result.Kappa = kappa;
  // A zero error still returns kComputed, so check for 0 before dividing by it.
  result.NullSE = null_var > 0 ? std::sqrt(null_var) : 0;
  result.SE = var > 0 ? std::sqrt(var) : 0;
  return kComputed;
}

NumericStatus PrevalenceBiasAdjusted(std::span<const long double> counts, PrevalenceBiasResult& result) {
  if (counts.size() < 4) return kMainNotComputed;
  const long double a = counts[0], b = counts[1], c = counts[2], d = counts[3];
  const long double n = a + b + c + d;
  // Written as a negation so that a NaN total is refused too.
  if (!(n > 0)) return kMainNotComputed;
  result.Pabak = 2 * (a + d) / n - 1;
  result.PrevalenceIndex = (a - d) / n;
  result.BiasIndex = (b - c) / n;
  return kComputed;
}
