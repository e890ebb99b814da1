#include "astro/local_day.h"

#include "astro/civil_time.h"
#include "astro/delta_t.h"
#include "base/floor.h"

namespace nongli::inline v2 {
namespace {

// The UT moment plus eight hours and half a day, in days from 2000-01-01 00:00 UTC+8, in
// extended precision throughout.
long double CivilDays(TtMoment moment) {
  const long double t = moment.Days;
  const long double deltaT = DeltaTSecondsExtended(t / 365.2425L + 2000);
  return (t + 0.5L) - deltaT / 86400 + CivilZoneHours / 24;
}

}  // namespace

// Day 0 of CivilDays is 2000-01-01.
sys_days LocalDayOf(TtMoment moment) {
  return sys_days{std::chrono::year{2000} / 1 / 1} + std::chrono::days{Floor(CivilDays(moment))};
}

long double LocalDayFraction(TtMoment moment) {
  const long double g = CivilDays(moment);
  return g - static_cast<long double>(Floor(g));
}

}  // namespace nongli::inline v2
