#include "nongli/date.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "base/day_count.h"
#include "base/floor.h"
#include "base/years.h"

namespace nongli::inline v2 {
namespace {

using std::chrono::days;

// The proleptic calendars counted from March, so that the leap day ends a year, in eras of
// four Julian years (1461 days) or four hundred Gregorian ones (146097 days), after the
// days_from_civil and civil_from_days of H. Hinnant's date algorithms. Julian 0000-03-01
// (astronomical year 0) lies 719470 days before 1970-01-01, Gregorian 0000-03-01 719468.
// In 64 bits, so that every field an int32_t holds converts without overflow.
constexpr int64_t JulianEraDays = 1461;
constexpr int64_t JulianMarchZero = 719470;
constexpr int64_t GregorianEraDays = 146097;
constexpr int64_t GregorianMarchZero = 719468;

// Days from 1 March to the first of a month: March (3) .. December (12), January (1), February (2).
constexpr int64_t DaysBeforeMonth(int64_t month) { return (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5; }

constexpr int64_t DaysFromJulian(int64_t year, int64_t month, int64_t day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = FloorDiv(year, 4);
  const int64_t yearOfEra = year - era * 4;  // 0..3
  return era * JulianEraDays + yearOfEra * 365 + DaysBeforeMonth(month) + day - 1 - JulianMarchZero;
}

constexpr int64_t DaysFromGregorian(int64_t year, int64_t month, int64_t day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = FloorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;  // 0..399
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + DaysBeforeMonth(month) + day - 1;
  return era * GregorianEraDays + dayOfEra - GregorianMarchZero;
}

// The date of day 0..365 of the year from 1 March of an astronomical year: January and February
// belong to the next calendar year.
CivilDate MonthAndDay(int64_t dayOfYear, int64_t astronomicalYear) {
  const int64_t shifted = (5 * dayOfYear + 2) / 153;  // 0 = March
  const int64_t day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  const int64_t month = shifted < 10 ? shifted + 3 : shifted - 9;
  const int64_t year = astronomicalYear + (month <= 2 ? 1 : 0);
  return {HistoricalYear(static_cast<int32_t>(year)), static_cast<int32_t>(month), static_cast<int32_t>(day)};
}

CivilDate JulianOfDays(int64_t count) {
  const int64_t z = count + JulianMarchZero;
  const int64_t era = FloorDiv(z, JulianEraDays);
  const int64_t dayOfEra = z - era * JulianEraDays;                             // 0..1460
  const int64_t yearOfEra = (dayOfEra - dayOfEra / (JulianEraDays - 1)) / 365;  // 0..3
  return MonthAndDay(dayOfEra - 365 * yearOfEra, yearOfEra + era * 4);
}

CivilDate GregorianOfDays(int64_t count) {
  const int64_t z = count + GregorianMarchZero;
  const int64_t era = FloorDiv(z, GregorianEraDays);
  const int64_t dayOfEra = z - era * GregorianEraDays;  // 0..146096
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  return MonthAndDay(dayOfYear, yearOfEra + era * 400);
}

constexpr bool IsGregorian(const CivilDate& date) {
  return date.Year > 1582 || (date.Year == 1582 && (date.Month > 10 || (date.Month == 10 && date.Day >= 15)));
}

constexpr int64_t DayCount(const CivilDate& date) {
  const int64_t year = AstronomicalYear(date.Year);
  return IsGregorian(date) ? DaysFromGregorian(year, date.Month, date.Day) : DaysFromJulian(year, date.Month, date.Day);
}

// The days whose year an int32_t holds: the first of the Julian year INT32_MIN (historical),
// the last of the Gregorian year INT32_MAX.
constexpr int64_t FirstNamedDay = DayCount({INT32_MIN, 1, 1});
constexpr int64_t LastNamedDay = DayCount({INT32_MAX, 12, 31});

}  // namespace

int DaysInCivilMonth(int32_t year, int32_t month) {
  if (month < 1 || month > 12) return 0;
  if (month != 2) {
    constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Lengths[month - 1];
  }
  const bool leap = year < 1582 ? AstronomicalYear(year) % 4 == 0 : year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return leap ? 29 : 28;
}

bool Exists(const CivilDate& date) {
  if (date.Year == 0 || date.Day < 1 || date.Day > DaysInCivilMonth(date.Year, date.Month)) return false;
  return !(date.Year == 1582 && date.Month == 10 && date.Day > 4 && date.Day < 15);
}

bool CivilDate::ok() const { return Year >= FirstCivilYear && Year <= LastCivilYear && Exists(*this); }

sys_days DaysOf(const CivilDate& date) { return sys_days{days{DayCount(date)}}; }

std::optional<Error> DateFault(const CivilDate& date, int32_t first, int32_t last) {
  if (!Exists(date)) return Error{ErrorCode::InvalidDate, IsoDateText(date) + " does not exist"};
  if (date.Year < first || date.Year > last) {
    return Error{ErrorCode::OutOfRange, IsoDateText(date) + " lies outside the years " + std::to_string(first) + " to " +
                                            std::to_string(last)};
  }
  return std::nullopt;
}

std::optional<Error> YearFault(int32_t year, int32_t first, int32_t last) {
  if (year == 0) return Error{ErrorCode::InvalidDate, "there is no year 0"};
  if (year < first || year > last) {
    return Error{ErrorCode::OutOfRange, "year " + std::to_string(year) + " lies outside the years " + std::to_string(first) +
                                            " to " + std::to_string(last)};
  }
  return std::nullopt;
}

Result<sys_days> ToDays(const CivilDate& date) {
  if (!Exists(date)) return Error{ErrorCode::InvalidDate, IsoDateText(date) + " does not exist"};
  return DaysOf(date);
}

std::optional<Error> TimeFault(const TimeOfDay& time) {
  if (time.ok()) return std::nullopt;
  return Error{ErrorCode::InvalidTime, std::to_string(time.Hour) + ":" + std::to_string(time.Minute) + ":" +
                                           std::to_string(time.Second) +
                                           " is no time of day; hours run from 0 to 23, minutes and seconds from 0 to 59"};
}

Result<CivilMoment> CivilMoment::FromLocal(const CivilDate& date, const TimeOfDay& time) {
  if (!Exists(date)) return Error{ErrorCode::InvalidDate, IsoDateText(date) + " does not exist"};
  if (std::optional<Error> fault = TimeFault(time)) return *std::move(fault);
  return FromLocal(local_seconds{DaysOf(date).time_since_epoch()} + std::chrono::hours{time.Hour} +
                   std::chrono::minutes{time.Minute} + std::chrono::seconds{time.Second});
}

Result<std::chrono::year_month_day> GregorianOf(const CivilDate& date) {
  return ToDays(date).transform([](sys_days day) { return std::chrono::year_month_day{day}; });
}

CivilDate CivilDateOf(sys_days day) {
  const int64_t count = std::clamp(day.time_since_epoch().count(), FirstNamedDay, LastNamedDay);
  return day < FirstGregorianDay ? JulianOfDays(count) : GregorianOfDays(count);
}

CivilDate TodayInChina() {
  // Eight hours east of UTC, without daylight saving.
  const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now() + std::chrono::hours{8});
  return CivilDateOf(sys_days{now});
}

CivilDate TodayLocal() {
  const std::time_t now = std::time(nullptr);
  std::tm fields{};
  localtime_r(&now, &fields);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
}

std::string IsoDateText(const CivilDate& date) {
  char text[40];
  const long long year = date.Year;
  std::snprintf(text, sizeof text, "%s%04lld-%02d-%02d", year < 0 ? "-" : "", year < 0 ? -year : year, date.Month,
                date.Day);
  return text;
}

}  // namespace nongli::inline v2
