// Civil dates, as people write them and the lunar calendar answers for them: historical years
// (there is no year 0; -1 is 1 BC), the Julian calendar before 1582-10-15 and the Gregorian
// from then on. Every date converts through one day count, std::chrono::sys_days (days from
// 1970-01-01), so a CivilDate meets std::chrono::year_month_day (the proleptic Gregorian
// calendar) and any other calendar in one place.
//
// Range: the library answers for -4712-01-01 to 9999-12-31 (FirstCivilYear..LastCivilYear).
// Thread safety: values and pure functions; safe on any thread. Today* read the system clock.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

#include "nongli/error.h"
#include "nongli/export.h"

namespace nongli::inline v2 {

using sys_days = std::chrono::sys_days;

inline constexpr int32_t FirstCivilYear = -4712;
inline constexpr int32_t LastCivilYear = 9999;

// The first day of the Gregorian calendar; the day before it is 1582-10-04 of the Julian.
inline constexpr sys_days FirstGregorianDay = sys_days{std::chrono::year{1582} / 10 / 15};

struct CivilDate {
  int32_t Year = 1, Month = 1, Day = 1;  // historical year; month 1..12; day of the month
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
  // In time order, for dates that are ok(): a CivilDate can key a std::map.
  friend auto operator<=>(const CivilDate&, const CivilDate&) = default;

  // Whether the date exists in the range: years -4712..9999 without 0, a day of its month, not
  // one of the ten days 1582-10-05..14 that the change of calendar left out.
  NONGLI_API bool ok() const;
};

// Days of the month in the calendar of that year: Julian leap years before 1582 (every fourth
// astronomical year: 1 BC, 5 BC, ...), Gregorian from 1582 on; 0 for a month outside 1..12.
// Any year an int32_t holds, in the range or not.
NONGLI_API int DaysInCivilMonth(int32_t year, int32_t month);

// The day count of a date that is ok(), and of any real date of the proleptic calendars beyond
// the range: every year an int32_t holds, Julian before 1582-10-15 and Gregorian from then on.
// InvalidDate for a date that does not exist in them (year 0, a month outside 1..12, a day its
// month lacks, 1582-10-05..14), the message naming it: "2024-02-30 does not exist".
NONGLI_API Result<sys_days> ToDays(const CivilDate& date);

// The civil date of a day count, the inverse of ToDays. A day beyond the years an int32_t holds
// (about 7.8e11 days from 1970) gives the first or last day of those years: INT32_MIN-01-01
// (Julian) or INT32_MAX-12-31 (Gregorian).
NONGLI_API CivilDate CivilDateOf(sys_days day);

// The same day as a proleptic Gregorian std::chrono date (InvalidDate as ToDays), and back.
NONGLI_API Result<std::chrono::year_month_day> GregorianOf(const CivilDate& date);
inline CivilDate CivilDateOf(const std::chrono::year_month_day& gregorian) { return CivilDateOf(sys_days{gregorian}); }

// The date as ISO 8601 with a historical year: 2024-02-10, 0024-03-05, -0100-03-05 (100 BC).
NONGLI_API std::string IsoDateText(const CivilDate& date);

// Today: in China's civil time (UTC+8, the calendar's), and in the user's own time zone.
NONGLI_API CivilDate TodayInChina();
NONGLI_API CivilDate TodayLocal();

}  // namespace nongli::inline v2
