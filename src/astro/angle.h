// Angles in radians, reduced to one turn. Pure; safe on any thread.
#pragma once

namespace nongli::inline v2 {

inline constexpr long double Pi = 3.1415926535897932385L;
inline constexpr long double TwoPi = 6.283185307179586477L;

namespace angle_detail {

// NormalizeAngle of an angle outside [-2pi, 2pi].
long double NormalizeFar(long double angle);

}  // namespace angle_detail

// Reduces an angle above 2pi with a remainder and raises a negative one by whole turns, one
// at a time: the repeated additions, not a remainder, define the result. An angle in
// [0, 2pi] is returned as it is, 2pi included; any other ends in [0, 2pi).
inline long double NormalizeAngle(long double angle) {
  if (angle >= 0) {
    if (angle <= TwoPi) return angle;
  } else if (angle >= -TwoPi) {
    return angle + TwoPi;  // one addition: the sum is at least 0, and so is its rounding
  }
  return angle_detail::NormalizeFar(angle);
}

}  // namespace nongli::inline v2
