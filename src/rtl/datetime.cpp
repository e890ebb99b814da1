/*
 * Converts between day numbers and calendar dates, checking the range in both directions. Decoding
 * runs through DayNumberOf, which rejects bad values and drops the time, then CivilFromDays;
 * encoding validates the fields and counts days by formula. IncMonth chains the two and puts the
 * time of day back at the end.
 */
#include "rtl/datetime.h"

#include <cmath>
#include <ctime>
#include <string>

namespace nongli {
namespace {

// TDateTime day numbers of 0001-01-01 and 9999-12-31.
constexpr long MinDayNumber = -693593;
constexpr long MaxDayNumber = 2958465;
// Days from 0001-01-01 (proleptic Gregorian, counted from 1) to 1899-12-30.
constexpr long DaysBeforeEpoch = 693594;

// Row 1 is for leap years. Entry m - 1 holds the days before month m; the thirteenth gives
// December its length.
constexpr int CumulativeDays[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

int MonthLength(int year, int month) {
  const int leap = IsLeapYear(year) ? 1 : 0;
  return CumulativeDays[leap][month] - CumulativeDays[leap][month - 1];
}

std::string DateArguments(int year, int month, int day) {
  return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

// The whole-day part, toward zero as the platform's date type counts it: -0.25 is
// 1899-12-30 06:00, not the day before.
long DayNumberOf(TDateTime date) {
  // Tested before the cast, since converting a huge or non-finite double to long is undefined. The
  // slack of one day admits times on the last day, such as 2958465.75; exactly 2958466 fails the
  // second test.
  if (!std::isfinite(date) || date < MinDayNumber - 1.0 || date > MaxDayNumber + 1.0) {
    throw EConvertError("Invalid date value " + std::to_string(date) + ": outside 0001-01-01..9999-12-31");
  }
  const long n = static_cast<long>(std::trunc(date));
  if (n < MinDayNumber || n > MaxDayNumber) {
    throw EConvertError("Invalid date value " + std::to_string(date) + ": outside 0001-01-01..9999-12-31");
  }
  return n;
}

struct Ymd {
  int year, month, day;
};

// Days since 1970-01-01 to a proleptic Gregorian date (eras of 400 years).
Ymd CivilFromDays(long z) {
  // Moves the origin to 0000-03-01, so a leap day ends its counted year. Day number 0 arrives as
  // -25569 and becomes 693899: era 4, year 299, day 304 from March, hence 1899-12-30.
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), month, day};
}

Ymd Decode(TDateTime date) { return CivilFromDays(DayNumberOf(date) - 25569); }

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

TDateTime EncodeDate(int year, int month, int day) {
  // MonthLength indexes its table by month, so the month tests must come first.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > MonthLength(year, month)) {
    throw EConvertError("Invalid argument to date encode: " + DateArguments(year, month, day));
  }
  const long y = year - 1;
  const long days = y * 365 + y / 4 - y / 100 + y / 400 + CumulativeDays[IsLeapYear(year) ? 1 : 0][month - 1] + day;
  return static_cast<TDateTime>(days - DaysBeforeEpoch);
}

void DecodeDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day) {
  const Ymd d = Decode(date);
  year = static_cast<uint16_t>(d.year);
  month = static_cast<uint16_t>(d.month);
  day = static_cast<uint16_t>(d.day);
}

// The second modulo lifts negative remainders: day -8 gives -2, then 5, and so 6, a Friday.
int DayOfWeek(TDateTime date) {
  const long n = DayNumberOf(date);
  // Day 0, 1899-12-30, was a Saturday (7).
  return static_cast<int>(((n + 6) % 7 + 7) % 7) + 1;
}

int YearOf(TDateTime date) { return Decode(date).year; }
int MonthOf(TDateTime date) { return Decode(date).month; }
int DayOf(TDateTime date) { return Decode(date).day; }

TDateTime IncMonth(TDateTime date, int months) {
  const Ymd d = Decode(date);
  const long total = static_cast<long>(d.year) * 12 + (d.month - 1) + months;
  const long year = total >= 0 ? total / 12 : -((-total + 11) / 12);
  const int month = static_cast<int>(total - year * 12) + 1;
  if (year < 1 || year > 9999) {
    throw EConvertError("Invalid argument to date encode: year " + std::to_string(year));
  }
  // 2024-01-31 plus one month is cut to February 29.
  const int day = d.day < MonthLength(static_cast<int>(year), month) ? d.day : MonthLength(static_cast<int>(year), month);
  const double timeOfDay = date - std::trunc(date);
  const TDateTime result = EncodeDate(static_cast<int>(year), month, day);
  // Below zero the time adds to the magnitude, so the sign follows the new day: -0.25 moved by one
  // month becomes 31.25, still 06:00.
  return result >= 0 ? result + std::fabs(timeOfDay) : result - std::fabs(timeOfDay);
}

TDateTime Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ts.tv_nsec / 1e9;
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + seconds / 86400.0;
}

TDateTime Date() { return std::trunc(Now()); }

}  // namespace nongli
