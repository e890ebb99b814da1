// A date of the Chinese lunar calendar (农历): its lunar year, month, leap mark and day, and the
// length of its month; and a lunar month and day without a year, as anniversaries and festivals
// come round. One type both ways: LunarCalendar::DateOf gives a LunarDate for a civil date,
// CivilDateOfLunar (calendar.h) takes one back to the civil date.
// Values; safe on any thread.
#pragma once

#include <compare>
#include <cstdint>

#include "nongli/date.h"

namespace nongli::inline v2 {

// The lunar years the calendar numbers: the first holds -4712-01-01 (its 正月初一 fell in -4713),
// the last begins in 9999.
inline constexpr int32_t FirstLunarYear = FirstCivilYear - 1;
inline constexpr int32_t LastLunarYear = LastCivilYear;

// A month and day of the lunar calendar, in any year.
struct LunarMonthDay {
  int Month = 1;       // 1 (正月) .. 12 (腊月)
  bool Leap = false;   // of the leap month that follows month Month
  int Day = 1;         // 1 .. 30
  // Whether the fields are in their ranges; whether a year has the month, CivilDateOfLunar says.
  constexpr bool ok() const { return Month >= 1 && Month <= 12 && Day >= 1 && Day <= 30; }
  friend bool operator==(const LunarMonthDay&, const LunarMonthDay&) = default;
  // In the order of a year: a leap month after the ordinary month of its number.
  friend auto operator<=>(const LunarMonthDay&, const LunarMonthDay&) = default;
};

struct LunarDate {
  int32_t Year = 1;    // the lunar year: the civil year in which its 正月初一 falls; never 0
  int Month = 1;       // 1 (正月) .. 12 (腊月)
  bool Leap = false;   // a leap month, which repeats the number of the month before it
  int Day = 1;         // 1 .. 30
  int MonthDays = 29;  // 29 (小, a short month) or 30 (大, a long one); not read on the way back

  // Whether the fields are in their ranges (a year of FirstLunarYear..LastLunarYear but 0, a
  // month of 1..12, a day within MonthDays of 29 or 30); whether that year has the month, and
  // the month the day, CivilDateOfLunar says.
  constexpr bool ok() const {
    return Year != 0 && Year >= FirstLunarYear && Year <= LastLunarYear && LunarMonthDay{Month, Leap, Day}.ok() &&
           (MonthDays == 29 || MonthDays == 30) && Day <= MonthDays;
  }
  constexpr LunarMonthDay MonthDay() const { return {Month, Leap, Day}; }
  friend bool operator==(const LunarDate&, const LunarDate&) = default;
  // In time order: by year, then month and day as LunarMonthDay orders them.
  friend auto operator<=>(const LunarDate&, const LunarDate&) = default;
};

}  // namespace nongli::inline v2
