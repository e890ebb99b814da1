// Test helpers: dates as failure messages show them, and the calendar's Chinese texts as the
// tests compare them.
#pragma once

#include <ostream>
#include <string>

#include <nongli/date.h>
#include <nongli/lunar_date.h>
#include <nongli/names.h>

namespace nongli {

inline std::string LunarDateText(const LunarDate& date) { return Names().LunarDateText(date); }
inline std::string CyclicYearText(int32_t year) { return Names().CyclicYear(year); }
inline std::string ZodiacYearText(int32_t year) { return Names().ZodiacYear(year); }
inline std::string LunarMonthName(int month, bool leap) { return Names().LunarMonth(month, leap).value(); }
inline std::string LunarDayName(int day) { return Names().LunarDay(day).value(); }

inline void PrintTo(const LunarDate& date, std::ostream* out) {
  *out << LunarDateText(date) << " (year " << date.Year << ", month " << date.Month << (date.Leap ? " leap" : "")
       << ", day " << date.Day << " of " << date.MonthDays << ")";
}

inline void PrintTo(const CivilDate& date, std::ostream* out) { *out << IsoDateText(date); }

}  // namespace nongli
