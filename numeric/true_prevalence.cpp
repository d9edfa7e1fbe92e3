/*
 * Corrects an apparent prevalence for the errors of the test that measured it, with limits by the
 * delta method, writing the outputs only after every check has passed.
 */
#include "numeric/true_prevalence.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsShare(long double p) { return p >= 0 && p <= 1; }

long double Clip(long double p) { return std::clamp<long double>(p, 0, 1); }

}  // namespace

NumericStatus RoganGladen(const TruePrevalenceInput& in, long double z, Estimate& out, long double& unclipped) {
  const long double se = in.sensitivity, sp = in.specificity, ap = in.apparent;
  // Written so that a NaN share or z is refused too, since it fails each comparison.
  if (!IsShare(ap) || !IsShare(se) || !IsShare(sp) || in.tested < 0 || in.diseased < 1 || in.healthy < 1 ||
      !(z > 0)) {
    return kMainNotComputed;
  }
  const long double j = se + sp - 1;
  if (!(j > 0)) return kMainNotComputed;
  const long double tp = (ap + sp - 1) / j;
  // Uses the unclipped tp; the division by j squared waits until `half`, after the root.
  long double variance = se * (1 - se) * tp * tp / in.diseased + sp * (1 - sp) * (1 - tp) * (1 - tp) / in.healthy;
  if (in.tested > 0) variance += ap * (1 - ap) / in.tested;
  const long double half = z * std::sqrt(variance) / j;
  out = Estimate::With(Clip(tp), Clip(tp - half), Clip(tp + half));
  unclipped = tp;
  return kComputed;
}
