// Civil dates and Julian Days. A civil date has a historical year (no year 0: -1 is 1 BC) and
// is read in the Julian calendar before 1582-10-15 and in the Gregorian from then on, the
// calendar of the dates users give and the lunar calendar answers for. Pure functions; safe on
// any thread.
#pragma once

#include <cstdint>
#include <string>

namespace nongli {

struct CivilDate {
  int32_t Year = 1, Month = 1, Day = 1;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

inline constexpr int32_t FirstCivilYear = -4712;
inline constexpr int32_t LastCivilYear = 9999;

// Days of the month in the calendar of that year: Julian leap years before 1582 (every fourth
// astronomical year: 1 BC, 5 BC, ...), Gregorian from 1582 on; 0 for a month outside 1..12.
int DaysInCivilMonth(int32_t year, int32_t month);

// Whether the date exists: years -4712..9999 without 0, a day of its month, not one of the
// ten days 1582-10-05..14 that the change of calendar left out.
bool IsValidCivilDate(const CivilDate& date);

// The Julian Day of noon UT of the date plus 0.1 s (so that Floor names the day), from
// historical year, month and day; a fractional day carries through.
long double CalendarToJulianDay(long double year, long double month, long double day);

inline long double JulianDayOf(const CivilDate& date) { return CalendarToJulianDay(date.Year, date.Month, date.Day); }

// The date as the terminal program writes it: 2024-02-10, 0024-03-05, -0100-03-05 (100 BC).
std::string IsoDateText(const CivilDate& date);

// The integral Julian Day number of the date.
int32_t JulianDayNumber(const CivilDate& date);

// The civil date of a Julian Day number: Gregorian from 2299161 (1582-10-15) on, Julian before.
CivilDate CivilDateOfDayNumber(int32_t julianDayNumber);

// A UTC+8 date and time; historical year.
struct LocalDateTime {
  int32_t Year, Month, Day, Hour, Minute, Second;
};

// The UTC+8 civil date and time of a UT Julian Day. Day numbers up to 2299161 are read in the
// Julian calendar, so the day CalendarToJulianDay calls 1582-10-15 reads 1582-10-05 here.
LocalDateTime JulianDayToLocalDate(long double jd);

}  // namespace nongli
