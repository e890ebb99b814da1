// Secant search for the moment the Sun's apparent longitude, or the Moon-Sun elongation,
// reaches a target. Both grow steadily, so the angle still to go falls from just below 2pi
// to 0 over one turn; the search starts from two points almost a turn apart.
#include "astro/solver.h"

#include <cmath>

#include "astro/moon.h"
#include "astro/sun.h"
#include "astro/time.h"

namespace nongli {

#ifdef NONGLI_COUNT_EVALUATIONS
// Test builds only: how many times AngleToTarget has run.
long AngleToTargetEvaluations = 0;
#endif

double AngleToTarget(int kind, double t, double target) {
#ifdef NONGLI_COUNT_EVALUATIONS
  ++AngleToTargetEvaluations;
#endif
  EclipticPosition sun = EarthHeliocentric(t);
  sun.Longitude = sun.Longitude + Pi;
  sun.Latitude = -sun.Latitude;
  Aberration(sun, t);
  if (kind == SunKind) {
    const long double apparent = sun.Longitude + static_cast<long double>(Nutation(t));
    return static_cast<double>(NormalizeAngle(target - apparent));
  }
  const long double elongation = MoonGeocentric(t) - static_cast<long double>(sun.Longitude);
  return static_cast<double>(NormalizeAngle(target - elongation));
}

double SolveAngleTime(int kind, double start, double degrees) {
  const double target = Pi * degrees / 180;
  // In 360 days the Sun moves about 354.8 degrees, in 25 days the elongation about 304.8.
  double x0 = start;
  double x1 = start + (kind == SunKind ? 360 : 25);
  double f0 = AngleToTarget(kind, x0, target);
  double f1 = AngleToTarget(kind, x1, target);
  // The event lies between the two points: take the full turn off the later one.
  if (f0 < f1) f1 = static_cast<double>(f1 - TwoPi);

  constexpr int MaxRounds = 9;
  double slope = 1.0;
  double x2 = x0;
  for (int round = 0; round < MaxRounds; ++round) {
    const double secant = (f1 - f0) / (x1 - x0);
    // A nearly flat secant keeps the previous slope instead of stopping the search.
    if (std::fabs(secant) > 1e-15) slope = secant;
    x2 = x0 - f0 / slope;
    double f2 = AngleToTarget(kind, x2, target);
    // An estimate just past the event has almost a full turn to go: count it as overshoot.
    if (f2 > 1) f2 = static_cast<double>(f2 - TwoPi);
    if (std::fabs(f2) < 1e-8) break;
    x0 = x1;
    f0 = f1;
    x1 = x2;
    f1 = f2;
  }
  return x2;
}

}  // namespace nongli
