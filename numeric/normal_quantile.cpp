/*
 * Splits the range of p into a centre and two tails and evaluates a ratio of two polynomials of
 * degree seven in each. The centre works on the distance from one half, the tails on the root of
 * the negative logarithm of the smaller tail area, with a second set of coefficients far out.
 * Symmetry supplies the sign, so both tails share their coefficients.
 */
#include "numeric/normal_quantile.h"

#include <cmath>

namespace {

// Horner's scheme from the highest power down, so element i of each array must be the coefficient
// of r^i.
long double Rational(long double r, const long double (&a)[8], const long double (&b)[8]) {
  long double num = a[7], den = b[7];
  for (int i = 6; i >= 0; --i) {
    num = num * r + a[i];
    den = den * r + b[i];
  }
  return num / den;
}

}  // namespace

long double NormalQuantile(long double p) {
  // NaN fails this test too. The 0 returned is also the true quantile of p = 0.5, so it does not
  // by itself tell a caller that p was out of range.
  if (!(p > 0 && p < 1)) return 0;
  // Coefficients of AS 241, PPND16: a, b for |q| <= 0.425; c, d for
  // r <= 5; e, f beyond.
  static const long double a[8] = {3.3871328727963666080e0L, 1.3314166789178437745e+2L, 1.9715909503065514427e+3L,
                                   1.3731693765509461125e+4L, 4.5921953931549871457e+4L, 6.7265770927008700853e+4L,
                                   3.3430575583588128105e+4L, 2.5090809287301226727e+3L};
  static const long double b[8] = {1.0L,
                                   4.2313330701600911252e+1L,
                                   6.8718700749205790830e+2L,
                                   5.3941960214247511077e+3L,
                                   2.1213794301586595867e+4L,
                                   3.9307895800092710610e+4L,
                                   2.8729085735721942674e+4L,
                                   5.2264952788528545610e+3L};
  static const long double c[8] = {1.42343711074968357734e0L,  4.63033784615654529590e0L,  5.76949722146069140550e0L,
                                   3.64784832476320460504e0L,  1.27045825245236838258e0L,  2.41780725177450611770e-1L,
                                   2.27238449892691845833e-2L, 7.74545014278341407640e-4L};
  static const long double d[8] = {1.0L,
                                   2.05319162663775882187e0L,
                                   1.67638483018380384940e0L,
                                   6.89767334985100004550e-1L,
                                   1.48103976427480074590e-1L,
                                   1.51986665636164571966e-2L,
                                   5.47593808499534494600e-4L,
                                   1.05075007164441684324e-9L};
  static const long double e[8] = {6.65790464350110377720e0L,  5.46378491116411436990e0L,  1.78482653991729133580e0L,
                                   2.96560571828504891230e-1L, 2.65321895265761230930e-2L, 1.24266094738807843860e-3L,
                                   2.71155556874348757815e-5L, 2.01033439929228813265e-7L};
  static const long double f[8] = {1.0L,
                                   5.99832206555887937690e-1L,
                                   1.36929880922735805310e-1L,
                                   1.48753612908506148525e-2L,
                                   7.86869131145613259100e-4L,
                                   1.84631831751005468180e-5L,
                                   1.42151175831644588870e-7L,
                                   2.04426310338993978564e-15L};
  const long double q = p - 0.5L;
  // 0.180625 is 0.425 squared, so the argument runs from 0 at the edge of the centre to 0.180625
  // at p = 0.5. The factor q gives the result its sign.
  if (std::fabs(q) <= 0.425L) return q * Rational(0.180625L - q * q, a, b);
  // The smaller tail area, below 0.075 here. For p = 0.01, r becomes sqrt(4.605) = 2.146, the
  // first pair is evaluated at 0.546, and the result is about -2.326.
  long double r = q < 0 ? p : 1 - p;
  r = std::sqrt(-std::log(r));
  // r = 5 is a tail area of e^-25, about 1.4e-11.
  const long double z = r <= 5 ? Rational(r - 1.6L, c, d) : Rational(r - 5, e, f);
  return q < 0 ? -z : z;
}
