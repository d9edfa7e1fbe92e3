#pragma once
// ln |Γ(x)|, as std::lgamma gives it, without the global `signgam` that
// std::lgamma sets (POSIX): computations may run on several threads at once
// (kestravo run --input --jobs N). x outside the poles 0, -1, -2, ...

#include <math.h>

inline long double LogGamma(long double x) {
  int sign = 0;
  return lgammal_r(x, &sign);
}
