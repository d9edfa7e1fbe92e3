/*
 * The search narrows a sign-changing interval between b and c, trying an interpolated step first
 * and halving the interval when that step is not trusted. The caller supplies both end values, so
 * f is called once per iteration.
 */
#include "numeric/root_finder.h"

#include <cmath>

namespace {

// Multiplying by a sign instead of by the other function value keeps tiny values from underflowing
// to a false 0.
long double Sign(long double v) { return v < 0 ? -1 : 1; }

}  // namespace

int FindRoot(long double a, long double b, long double fa, long double fb, int max_iter,
             long double tol, const std::function<long double(long double)>& f,
             long double& root) {
  int err = kRootFound;
  int iterations = 0;
  bool done = false;
  if (fa == 0) {
    b = a;
    done = true;
  } else if (fb * Sign(fa) > 0) {
    err = kRootNotBracketed;
  }

  // b is the best point so far, a the previous one, c the point that
  // brackets the root with b; d is the last step and e the one before.
  long double c = a, fc = fa, d = b - a, e = d;
  while (!done && iterations < max_iter && err == kRootFound) {
    // When the last step crossed the root, the previous point becomes the far end of the bracket;
    // otherwise c stays where it was.
    if (fb * Sign(fa) <= 0) {
      c = a;
      fc = fa;
      d = b - a;
      e = d;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const long double tol1 = 0.5L * tol * std::fabs(b);
    const long double xm = 0.5L * (c - b);
    done = std::fabs(xm) <= tol1 || fb == 0;
    if (done) break;

    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      const long double s = fb / fa;
      long double p, q;
      if (a == c) {
        p = 2 * xm * s;  // secant
        q = 1 - s;
      } else {
        const long double qa = fa / fc;  // inverse quadratic interpolation
        const long double r = fb / fc;
        p = s * (2 * xm * qa * (qa - r) - (b - a) * (r - 1));
        q = (qa - 1) * (r - 1) * (s - 1);
      }
      // Moving the sign into q leaves p nonnegative, as the acceptance test below needs.
      if (p > 0) q = -q; else p = -p;
      const long double previous = e;
      e = d;
      // The step must stay within three quarters of the way from b to c and be under half the step
      // before last; otherwise bisection guarantees progress.
      if (2 * p < 3 * xm * q - std::fabs(tol1 * q) && p < std::fabs(0.5L * previous * q)) {
        d = p / q;
      } else {
        d = xm;
        e = xm;
      }
    } else {
      d = xm;
      e = xm;
    }

    a = b;
    fa = fb;
    // A step shorter than the tolerance is stretched to it, towards c.
    if (std::fabs(d) > tol1) b += d;
    else b += xm > 0 ? tol1 : -tol1;
    fb = f(b);
    ++iterations;
  }
  root = b;
  if (!done && iterations >= max_iter) err = kRootNoConvergence;
  return err;
}
