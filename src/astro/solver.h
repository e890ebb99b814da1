// Moments of solar terms and new moons: a secant search on the angle still to go.
#pragma once

namespace nongli {

inline constexpr int SunKind = 0;   // target: the Sun's apparent longitude
inline constexpr int MoonKind = 1;  // target: Moon minus Sun elongation

// Forward angle (radians, [0, 2pi)) from the current longitude or elongation at TT moment t
// (J2000 days) to the target (radians).
double AngleToTarget(int kind, double t, double target);

// First TT moment (J2000 days) at or after start at which the target (degrees) is reached.
double SolveAngleTime(int kind, double start, double degrees);

}  // namespace nongli
