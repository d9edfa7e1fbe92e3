#pragma once
// The standard normal quantile: the z with P(Z <= z) = p, for p in (0, 1).
// Wichura, Algorithm AS 241 (PPND16), Applied Statistics 37 (1988) 477-484,
// about 16 significant digits. Returns 0 for p outside (0, 1).

long double NormalQuantile(long double p);
