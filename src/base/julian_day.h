// Julian Day numbers, the day count of astronomy: 0 is -4713-01-01 of the Julian calendar
// (4713 BC, astronomical year -4712). The engine meets them where its series count time from
// Julian days; the library's one day count is sys_days.
// Pure; safe on any thread.
#pragma once

#include <chrono>
#include <cstdint>

#include "nongli/date.h"

namespace nongli::inline v2 {

// A day whose number an int32_t cannot hold (about 5.9 million years away) gives INT32_MIN or
// INT32_MAX; a number whose day count an int64_t cannot hold, the first day count.
inline constexpr int64_t JulianDayOf1970 = 2440588;
inline constexpr int32_t JulianDayNumber(sys_days day) {
  const int64_t count = day.time_since_epoch().count();
  if (count < INT32_MIN - JulianDayOf1970) return INT32_MIN;
  if (count > INT32_MAX - JulianDayOf1970) return INT32_MAX;
  return static_cast<int32_t>(count + JulianDayOf1970);
}
inline constexpr sys_days DayOfJulianDayNumber(int64_t number) {
  using days = std::chrono::days;
  if (number < days::min().count() + JulianDayOf1970) return sys_days{days::min()};
  return sys_days{days{number - JulianDayOf1970}};
}

}  // namespace nongli::inline v2
