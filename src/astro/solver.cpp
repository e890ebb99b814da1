// Both the Sun's longitude and the elongation grow steadily, so the angle still to go falls
// from just below 2pi to 0 over one turn; the search starts from two points almost a turn
// apart.
#include "astro/solver.h"

#include <cmath>

#include "astro/angle.h"
#include "astro/moon.h"
#include "astro/sun.h"

namespace nongli::inline v2 {

double AngleToTarget(Body body, double t, double target) {
  EclipticPosition sun = EarthHeliocentric(t);
  sun.Longitude = sun.Longitude + Pi;
  sun.Latitude = -sun.Latitude;
  Aberration(sun, t);
  if (body == Body::Sun) {
    const long double apparent = sun.Longitude + static_cast<long double>(Nutation(t));
    return static_cast<double>(NormalizeAngle(target - apparent));
  }
  const long double elongation = MoonGeocentric(t) - static_cast<long double>(sun.Longitude);
  return static_cast<double>(NormalizeAngle(target - elongation));
}

SolveResult SolveAngleTime(Body body, TtMoment start, double degrees) {
  const double target = Pi * degrees / 180;
  // In 360 days the Sun moves about 354.8 degrees, in 25 days the elongation about 304.8.
  double x0 = start.Days;
  double x1 = start.Days + (body == Body::Sun ? 360 : 25);
  double f0 = AngleToTarget(body, x0, target);
  double f1 = AngleToTarget(body, x1, target);
  SolveResult result{start, false, 2};
  // The event lies between the two points: take the full turn off the later one.
  if (f0 < f1) f1 = static_cast<double>(f1 - TwoPi);

  constexpr int MaxRounds = 9;
  double slope = 1.0;
  for (int round = 0; round < MaxRounds; ++round) {
    const double secant = (f1 - f0) / (x1 - x0);
    // A nearly flat secant keeps the previous slope instead of stopping the search.
    if (std::fabs(secant) > 1e-15) slope = secant;
    const double x2 = x0 - f0 / slope;
    double f2 = AngleToTarget(body, x2, target);
    ++result.Evaluations;
    result.Moment = TtMoment{x2};
    // An estimate just past the event has almost a full turn to go: count it as overshoot.
    if (f2 > 1) f2 = static_cast<double>(f2 - TwoPi);
    if (std::fabs(f2) < 1e-8) {
      result.Converged = true;
      break;
    }
    x0 = x1;
    f0 = f1;
    x1 = x2;
    f1 = f2;
  }
  return result;
}

}  // namespace nongli::inline v2
