// Moments of the engine: Terrestrial Time counted in days from J2000.0 (JD 2451545.0,
// 2000-01-01 12:00 TT), the time of the Sun and Moon theories, delta-T and the event solver.
#pragma once

namespace nongli::inline v2 {

struct TtMoment {
  double Days = 0;  // J2000 days of Terrestrial Time
  friend bool operator==(TtMoment, TtMoment) = default;
};

inline constexpr long double J2000JulianDay = 2451545.0L;

}  // namespace nongli::inline v2
