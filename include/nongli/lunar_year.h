// A lunar year as a value: its months from 正月 to 腊月, the leap month among them, the day of
// its 正月初一 and its length. The lunar year Y begins with the 正月初一 that falls in the civil
// year Y and ends the day before the next one; the months are those the calendar reckons
// (calendar.h: new moons on their UTC+8 civil days, leap months by GB/T 33661-2017).
// Range: the lunar years FirstLunarYear..LastLunarYear (-4713..9999, lunar_date.h) without 0;
// the first begins, and the last ends, outside the civil days of the range, and their months
// are given whole.
// Thread safety: values and pure functions; with a LunarCalendar as safe as it is (it locks).
#pragma once

#include <cstdint>
#include <vector>

#include "nongli/calendar.h"
#include "nongli/date.h"
#include "nongli/error.h"
#include "nongli/export.h"

namespace nongli::inline v2 {

struct LunarYear {
  int32_t Year = 1;                    // historical: the civil year of its 正月初一
  std::vector<LunarMonthInfo> Months;  // 12 or 13, in order; a month's first day is NewMoon.Day()
  int LeapMonth = 0;                   // the number of the leap month (闰二月: 2), 0 for none
  sys_days NewYear;                    // 正月初一
  int Days = 354;                      // 353..355, or 383..385 with a leap month
};

// InvalidDate for year 0, OutOfRange (naming the year) outside FirstLunarYear..LastLunarYear.
NONGLI_API Result<LunarYear> LunarYearOf(const LunarCalendar& calendar, int32_t year);

// The months of LunarYearOf(calendar, year), with its errors.
NONGLI_API Result<std::vector<LunarMonthInfo>> MonthsOf(const LunarCalendar& calendar, int32_t year);

}  // namespace nongli::inline v2
