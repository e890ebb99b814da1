// The lunar date of a Gregorian date, and the texts made from it.
#pragma once

#include <cstdint>
#include <string>

#include "lunar/year_table.h"

namespace nongli {

struct LunarDate {
  int32_t LunarYear = 0;   // never 0: the year before 1 is -1
  int32_t MonthIndex = 0;  // into the table it came from
  int32_t DayIndex = 0;    // 0..29, into LunarDayNames
};

// The last lookup, read by the window right after each LunarDateOf.
extern LunarDate LastLunarDate;

// jd as made by CalendarToJulianDay; may rebuild LunarYearTable.
LunarDate LunarDateOf(long double jd);

// The same lookup against a given table that holds the civil year of jd; no shared state.
LunarDate LunarDateIn(const LunarYearTableRecord& table, long double jd);

std::string CyclicYearText(int32_t lunarYear);  // e.g. 甲辰
std::string ZodiacYearText(int32_t lunarYear);  // e.g. 甲辰龙
// e.g. 甲辰年正月初一; the month name comes from the table (the cache unless given).
std::string LunarDateText(const LunarDate& date);
std::string LunarDateText(const LunarDate& date, const LunarYearTableRecord& table);

}  // namespace nongli
