// Moments of China's civil time (UTC+8 all year, without daylight saving): one instant of UTC,
// to the second, read on the UTC+8 wall clock. A time of day of that clock.
//
// Range: any instant std::chrono::sys_seconds holds but its first day and its last eight
// hours, whose UTC+8 reading it cannot hold (Local, Day, Date and Time are undefined there;
// the searches refuse them as out of range); the library's events
// and searches lie in the civil days -4712-01-01 .. 9999-12-31 (date.h). The UTC+8 date is
// Julian before 1582-10-15 and Gregorian from then on, as CivilDateOf gives it. Leap seconds
// are not counted, as on std::chrono::system_clock.
// Values and pure functions; safe on any thread.
#pragma once

#include <chrono>
#include <compare>

#include "nongli/date.h"
#include "nongli/error.h"
#include "nongli/export.h"

namespace nongli::inline v2 {

using sys_seconds = std::chrono::sys_seconds;
using local_seconds = std::chrono::local_seconds;

// A time of day, UTC+8 where the library takes or gives one.
struct TimeOfDay {
  int Hour = 0, Minute = 0, Second = 0;  // 0..23, 0..59, 0..59
  constexpr bool ok() const { return Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59 && Second >= 0 && Second <= 59; }
  friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
  friend auto operator<=>(const TimeOfDay&, const TimeOfDay&) = default;
};

// China's civil time is eight hours ahead of UTC.
inline constexpr std::chrono::seconds ChinaOffset = std::chrono::hours{8};

// One instant and its reading in China's civil time. The library's events are rounded to the
// second, each on the civil day of the event it names.
class CivilMoment {
 public:
  constexpr CivilMoment() = default;  // 1970-01-01 00:00:00 UTC
  constexpr explicit CivilMoment(sys_seconds utc) : utc_(utc) {}

  // The instant whose UTC+8 wall clock reads `local`.
  static constexpr CivilMoment FromLocal(local_seconds local) {
    return CivilMoment{sys_seconds{local.time_since_epoch() - ChinaOffset}};
  }
  // The instant of a UTC+8 date and time of day: InvalidDate for a date that does not exist
  // (CivilDate::ok, or a real date beyond the range), InvalidTime for a time not ok().
  NONGLI_API static Result<CivilMoment> FromLocal(const CivilDate& date, const TimeOfDay& time);

  constexpr sys_seconds Utc() const { return utc_; }
  // The UTC+8 wall clock as a count from 1970-01-01 00:00 of that clock.
  constexpr local_seconds Local() const { return local_seconds{utc_.time_since_epoch() + ChinaOffset}; }
  // The UTC+8 civil day, as a day count and as a date.
  constexpr sys_days Day() const { return sys_days{std::chrono::floor<std::chrono::days>(Local().time_since_epoch())}; }
  CivilDate Date() const { return CivilDateOf(Day()); }
  // The UTC+8 time of day.
  constexpr TimeOfDay Time() const {
    const auto second = (Local().time_since_epoch() - Day().time_since_epoch()).count();
    return {static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60), static_cast<int>(second % 60)};
  }

  friend constexpr bool operator==(CivilMoment, CivilMoment) = default;
  friend constexpr auto operator<=>(CivilMoment, CivilMoment) = default;

 private:
  sys_seconds utc_{};
};

}  // namespace nongli::inline v2
