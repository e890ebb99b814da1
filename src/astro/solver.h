// The moments of solar terms and new moons: a secant search on the angle still to go until
// the Sun's apparent longitude, or the Moon-Sun elongation, reaches a target. Pure functions;
// safe on any thread.
#pragma once

#include "astro/moment.h"

namespace nongli::inline v2 {

// What reaches the target: the Sun's apparent longitude (with aberration and nutation), or
// the elongation of the Moon from the Sun (with aberration, without nutation).
enum class Body { Sun, Moon };

// The forward angle (radians, [0, 2pi)) from the longitude or elongation at TT moment t
// (J2000 days) to the target (radians): it falls as time passes, reaches 0 at the event and
// jumps to just below 2pi right after it.
double AngleToTarget(Body body, double t, double target);

struct SolveResult {
  TtMoment Moment;      // the last estimate
  bool Converged;       // whether the angle still to go at Moment is below 1e-8 rad
  int Evaluations;      // of AngleToTarget, at most 11
};

// The first moment at or after start at which the target (degrees, not reduced: -90 works
// as 270 and 420 as 60) is reached. At most nine secant rounds: a search that has not
// converged by then returns its ninth estimate, and says so.
SolveResult SolveAngleTime(Body body, TtMoment start, double degrees);

}  // namespace nongli::inline v2
