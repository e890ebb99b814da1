#include "astro/angle.h"

#include <cmath>

#include "base/floor.h"

namespace nongli {
namespace {

// For -2^64 < angle <= -16: the angle after as many one-turn additions as keep it strictly
// inside its binade, exactly as the additions one at a time would leave it. Inside the binade
// 2^k <= |angle| < 2^(k+1) the values are the multiples of u = 2^(k-63), so each addition
// rounds angle + 2pi to angle + delta, delta being 2pi rounded to a multiple of u, the same
// in every round: the significand of 2pi is odd, so for k >= 4 that rounding is never a tie.
// n rounds thus add n delta, an exact product and an exact sum. The round that leaves the
// binade is left to the caller's ordinary addition.
long double SkipTurnsWithinBinade(long double angle) {
  int exponent = 0;
  std::frexp(angle, &exponent);
  const long double binadeTop = -std::ldexp(1.0L, exponent - 1);  // -2^k
  const long double delta = (angle + TwoPi) - angle;
  if (!(angle + delta < binadeTop)) return angle;
  long double n = std::floor((binadeTop - angle) / delta);
  while (n > 0 && !(angle + n * delta < binadeTop)) n = n - 1;
  while (angle + (n + 1) * delta < binadeTop) n = n + 1;
  return angle + n * delta;
}

}  // namespace

long double NormalizeAngle(long double angle) {
  if (angle > TwoPi) {
    const long double turns = angle / TwoPi;
    angle = (turns - static_cast<long double>(Floor(turns))) * TwoPi;
  }
  // Below -2^64 rad one-turn additions would not end in any useful time (or at all, once
  // adding 2pi no longer changes the value): a remainder reduces such angles instead.
  if (angle < -0x1p64L) return std::fmod(angle, TwoPi) + TwoPi;
  // Far below zero, whole runs of rounds are taken at once where that is provably the same.
  while (angle < 0) {
    if (angle <= -16) angle = SkipTurnsWithinBinade(angle);
    angle = angle + TwoPi;
  }
  return angle;
}

}  // namespace nongli
