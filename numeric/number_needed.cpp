/*
 * Takes the reciprocal of a risk difference and files it under harm or benefit by its sign, then
 * cuts the interval at 0 into a piece for each side it reaches.
 */
#include "numeric/number_needed.h"

NumberNeeded NumberNeededOf(const Estimate& rd) {
  NumberNeeded nn;
  if (!rd.computed) return nn;
  if (rd.value > 0) {
    nn.side = NumberNeeded::Side::Harm;
    nn.value = 1 / rd.value;
  } else if (rd.value < 0) {
    nn.side = NumberNeeded::Side::Benefit;
    nn.value = -1 / rd.value;
  }
  if (!rd.limits || !(rd.lower < rd.upper)) return nn;
  nn.limits = true;
  // A limit of exactly 0 is a number of infinity: its side's piece is open.
  if (rd.upper > 0) {
    // Reciprocals reverse the order, so the upper limit gives the nearest number: limits 0.02 and
    // 0.1 run from 10 to 50.
    nn.harm.present = true;
    nn.harm.nearest = 1 / rd.upper;
    nn.harm.to_infinity = rd.lower <= 0;
    if (!nn.harm.to_infinity) nn.harm.farthest = 1 / rd.lower;
  }
  if (rd.lower < 0) {
    nn.benefit.present = true;
    nn.benefit.nearest = -1 / rd.lower;
    nn.benefit.to_infinity = rd.upper >= 0;
    if (!nn.benefit.to_infinity) nn.benefit.farthest = -1 / rd.upper;
  }
  return nn;
}
