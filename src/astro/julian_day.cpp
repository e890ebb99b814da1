#include "astro/julian_day.h"

#include <climits>
#include <cstdio>

#include "astro/civil_time.h"
#include "base/floor.h"
#include "base/gregorian.h"

namespace nongli {
namespace {

// Floor kept in extended precision, so that sums of several Floors cannot overflow an int.
long double FloorL(long double x) { return static_cast<long double>(Floor(x)); }

// A whole number into a date field, saturated like Floor. Goes through double, which holds
// every int32 exactly, because converting a double is one instruction while an extended value
// needs the x87 rounding mode switched twice.
int32_t WholeToInt(long double whole) {
  if (whole < INT32_MIN) return INT32_MIN;
  if (whole > INT32_MAX) return INT32_MAX;
  if (whole != whole) return 0;
  return static_cast<int32_t>(static_cast<double>(whole));
}

}  // namespace

int DaysInCivilMonth(int32_t year, int32_t month) {
  if (month < 1 || month > 12) return 0;
  const int32_t astronomical = year < 0 ? year + 1 : year;
  const bool leap = year < 1582 ? astronomical % 4 == 0 : IsLeapYear(year);
  return MonthLength(month, leap);
}

bool IsValidCivilDate(const CivilDate& date) {
  if (date.Year < FirstCivilYear || date.Year > LastCivilYear || date.Year == 0) return false;
  if (date.Day < 1 || date.Day > DaysInCivilMonth(date.Year, date.Month)) return false;
  return !(date.Year == 1582 && date.Month == 10 && date.Day > 4 && date.Day < 15);
}

long double CalendarToJulianDay(long double year, long double month, long double day) {
  day = day + 0.50000115741L;  // noon plus 0.1 s, so Floor names the day
  // 1582-10-15 and later are Gregorian; the test runs on the arguments as given.
  const bool gregorian = 372 * year + 31 * month + FloorL(day) >= 588829;
  if (month <= 2) {
    month = month + 12;
    year = year - 1;
  }
  long double b = 0;
  if (gregorian) {
    const long double a = FloorL(year / 100);
    b = FloorL(a / 4) + 2 - a;
  }
  if (year < 0) year = year + 1;  // historical to astronomical numbering
  const long double whole = FloorL(365.25L * (year + 4716) + 0.01L) + FloorL(30.6001L * (month + 1));
  return whole + day + b - 1524.5L;
}

int32_t JulianDayNumber(const CivilDate& date) {
  if (!IsValidCivilDate(date)) return Floor(JulianDayOf(date));
  // For a valid date, the same number in integers: the day count of the Julian or Gregorian
  // calendar from March of astronomical year -4800, the leap day ending a year. Every term is
  // positive from -4712 on, so the divisions are floors.
  const int32_t a = date.Month <= 2 ? 1 : 0;
  const int32_t y = (date.Year < 0 ? date.Year + 1 : date.Year) + 4800 - a;
  const int32_t m = date.Month + 12 * a - 3;
  const int32_t days = date.Day + (153 * m + 2) / 5 + 365 * y + y / 4;
  const bool gregorian = date.Year > 1582 || (date.Year == 1582 && (date.Month > 10 || (date.Month == 10 && date.Day >= 15)));
  return gregorian ? days - y / 100 + y / 400 - 32045 : days - 32083;
}

CivilDate CivilDateOfDayNumber(int32_t julianDayNumber) {
  // Integer forms of the Julian and Gregorian calendars counted from March, so that the leap
  // day ends a year; floored divisions keep them right for day numbers of any sign.
  const auto floorDiv = [](int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
  int64_t c = 0, d = 0;
  if (julianDayNumber >= 2299161) {
    const int64_t a = julianDayNumber + 32044;
    const int64_t b = floorDiv(4 * a + 3, 146097);
    c = a - floorDiv(146097 * b, 4);
    d = floorDiv(4 * c + 3, 1461);
    const int64_t e = c - floorDiv(1461 * d, 4);
    const int64_t m = floorDiv(5 * e + 2, 153);
    const int64_t year = 100 * b + d - 4800 + floorDiv(m, 10);
    return {static_cast<int32_t>(year <= 0 ? year - 1 : year), static_cast<int32_t>(m + 3 - 12 * floorDiv(m, 10)),
            static_cast<int32_t>(e - floorDiv(153 * m + 2, 5) + 1)};
  }
  c = julianDayNumber + 32082;
  d = floorDiv(4 * c + 3, 1461);
  const int64_t e = c - floorDiv(1461 * d, 4);
  const int64_t m = floorDiv(5 * e + 2, 153);
  const int64_t year = d - 4800 + floorDiv(m, 10);
  return {static_cast<int32_t>(year <= 0 ? year - 1 : year), static_cast<int32_t>(m + 3 - 12 * floorDiv(m, 10)),
          static_cast<int32_t>(e - floorDiv(153 * m + 2, 5) + 1)};
}

std::string IsoDateText(const CivilDate& date) {
  char text[40];
  const long long year = date.Year;
  std::snprintf(text, sizeof text, "%s%04lld-%02d-%02d", year < 0 ? "-" : "", year < 0 ? -year : year, date.Month,
                date.Day);
  return text;
}

LocalDateTime JulianDayToLocalDate(long double jd) {
  const long double x = jd + CivilZoneDays + 0.5L;
  const long double z = FloorL(x);
  long double f = x - z;
  long double a = z;
  if (z > 2299161) {
    const long double alpha = FloorL((z - 1867216.25L) / 36524.25L);
    a = z + 1 + alpha - FloorL(alpha / 4);
  }
  const long double b = a + 1524;
  const long double c = FloorL((b - 122.1L) / 365.25L);
  const long double d = FloorL(365.25L * c);
  const long double e = FloorL((b - d) / 30.6001L);

  LocalDateTime out{};
  out.Day = WholeToInt(b - d - FloorL(30.6001L * e));
  long double month = e - 1;
  if (month > 12) month = month - 12;
  out.Month = WholeToInt(month);
  long double year = c - 4716;
  if (month <= 2) year = year + 1;
  if (year < 1) year = year - 1;  // no year 0
  out.Year = WholeToInt(year);

  f = 24 * f;
  const long double hour = FloorL(f);
  f = 60 * (f - hour);
  const long double minute = FloorL(f);
  out.Hour = WholeToInt(hour);
  out.Minute = WholeToInt(minute);
  out.Second = Floor(60 * (f - minute));
  return out;
}

}  // namespace nongli
