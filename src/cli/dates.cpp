#include "cli/dates.h"

#include <cstdio>

#include "astro/time.h"
#include "cli/errors.h"

namespace nongli::cli {
namespace {

constexpr const char* MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

// Up to nine digits, so that no value can overflow; false when there is no digit or too many.
bool ReadNumber(std::string_view text, size_t& at, int32_t& value) {
  const size_t start = at;
  value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    if (at - start == 9) return false;
    value = value * 10 + (text[at++] - '0');
  }
  return at > start;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Before 1582-10-15 the engine counts in the Julian calendar, whose leap years include
// every fourth astronomical year (1 BC, 5 BC, ...).
int DaysInCivilMonth(int32_t year, int32_t month) {
  static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month != 2) return Lengths[month - 1];
  const bool julian = year < 1582;
  const int32_t astronomical = year < 0 ? year + 1 : year;
  const bool leap = julian ? astronomical % 4 == 0 : IsLeapYear(year);
  return leap ? 29 : 28;
}

std::string YearMonthText(int32_t year, int32_t month) {
  return std::string(MonthNames[month - 1]) + " " + (year < 0 ? std::to_string(-year) + " BC" : std::to_string(year));
}

}  // namespace

bool ParseDate(std::string_view text, CivilDate& date, std::string& error) {
  const std::string_view s = Trimmed(text);
  size_t at = 0;
  const bool beforeChrist = !s.empty() && s[0] == '-';
  if (beforeChrist) ++at;
  int32_t year = 0, month = 0, day = 0;
  const bool shaped = ReadNumber(s, at, year) && at < s.size() && s[at++] == '-' && ReadNumber(s, at, month) &&
                      at < s.size() && s[at++] == '-' && ReadNumber(s, at, day) && at == s.size();
  if (!shaped) {
    error = "not a date; dates are written Y-M-D, e.g. 2024-02-10 (-1-01-01 is 1 BC)";
    return false;
  }
  if (year == 0) {
    error = "there is no year 0; the year before 1 is -1 (1 BC)";
    return false;
  }
  if (beforeChrist) year = -year;
  if (year < FirstYear || year > LastYear) {
    error = "year out of range; years run from " + std::to_string(FirstYear) + " to " + std::to_string(LastYear);
    return false;
  }
  if (month < 1 || month > 12) {
    error = "month " + std::to_string(month) + " does not exist; months run from 1 to 12";
    return false;
  }
  const int length = DaysInCivilMonth(year, month);
  if (day < 1 || day > length) {
    error = "day " + std::to_string(day) + " does not exist; " + YearMonthText(year, month) + " has " +
            std::to_string(length) + " days";
    return false;
  }
  if (year == 1582 && month == 10 && day > 4 && day < 15) {
    error = "1582-10-05 to 1582-10-14 do not exist; the Gregorian calendar follows 1582-10-04 with 1582-10-15";
    return false;
  }
  date = {year, month, day};
  return true;
}

CivilDate ParseDateOrThrow(std::string_view text) {
  CivilDate date;
  std::string error;
  if (!ParseDate(text, date, error)) throw UsageError("'" + std::string(text) + "': " + error);
  return date;
}

int32_t ParseGridYear(std::string_view text) {
  size_t at = 0;
  int32_t year = 0;
  if (!ReadNumber(text, at, year) || at != text.size() || year < 1 || year > LastYear) {
    throw UsageError("'" + std::string(text) + "': not a year of the month view, which shows the years 1 to 9999");
  }
  return year;
}

int32_t ParseMonthNumber(std::string_view text) {
  size_t at = 0;
  int32_t month = 0;
  if (!ReadNumber(text, at, month) || at != text.size() || month < 1 || month > 12) {
    throw UsageError("'" + std::string(text) + "': not a month; months run from 1 to 12");
  }
  return month;
}

bool FitsGrid(const CivilDate& date) {
  return date.Year >= 1 && date.Year <= LastYear && date.Day <= DaysInMonth(date.Year, date.Month);
}

TDateTime GridDate(const CivilDate& date) { return EncodeDate(date.Year, date.Month, date.Day); }

long double JulianDayOf(const CivilDate& date) { return CalendarToJulianDay(date.Year, date.Month, date.Day); }

std::string DateText(const CivilDate& date) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s%04d-%02d-%02d", date.Year < 0 ? "-" : "",
                date.Year < 0 ? -date.Year : date.Year, date.Month, date.Day);
  return buffer;
}

}  // namespace nongli::cli
