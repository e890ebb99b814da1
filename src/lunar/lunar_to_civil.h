// The civil date on which a lunar date falls: a lunar year (numbered by the civil year of its
// 正月初一), month, leap flag and day. Safe on several threads with one LunarCalendar.
#pragma once

#include <cstdint>

#include "astro/julian_day.h"
#include "lunar/lunar_calendar.h"

namespace nongli {

struct LunarDay {
  int32_t Year = 1;
  int Month = 1;       // 1..12
  bool Leap = false;
  int Day = 1;         // 1..30
};

enum class LunarDayFault {
  None,
  MonthOutOfRange,   // not 1..12
  DayOutOfRange,     // not 1..30
  NoSuchLeapMonth,   // the year has no leap month of that number
  DayBeyondMonth,    // day 30 of a month of 29 days
  OutOfRange,        // before -4712-01-01 or after 9999-12-31
};

struct CivilOfLunar {
  LunarDayFault Fault = LunarDayFault::None;
  CivilDate Date;     // when there is no fault
  int MonthDays = 0;  // of the month asked for, when it exists
  int LeapMonth = 0;  // the number of the year's leap month, 0 when it has none
};

CivilOfLunar CivilDateOfLunar(LunarCalendar& calendar, const LunarDay& lunar);

}  // namespace nongli
