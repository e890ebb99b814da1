// A date of the Chinese lunar calendar, self-contained: printable without the table it came
// from. Texts are UTF-8.
// A value; its functions are pure and safe on any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nongli {

struct LunarDate {
  int32_t Year = 1;     // the lunar year: the civil year in which its 正月初一 falls; never 0
  int Month = 1;        // 1 (正月) .. 12 (腊月)
  bool Leap = false;    // a leap month, named after the month before it: 闰四月
  int Day = 1;          // 1 .. 30
  int MonthDays = 29;   // 29 (小, a short month) or 30 (大, a long one)
  friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

// 甲辰 for 2024. The cycle runs on across the change of era (1 BC follows AD 1 directly).
std::string CyclicYearText(int32_t lunarYear);
// 甲辰龙.
std::string ZodiacYearText(int32_t lunarYear);
// 正月, 冬月, 闰四月: the stem of the month number, with 闰 in front for a leap month.
// Raises std::out_of_range for a month outside 1..12.
std::string LunarMonthName(int month, bool leap);
// 初一 .. 三十; std::out_of_range for a day outside 1..30.
std::string_view LunarDayName(int day);
// 甲辰年正月初一.
std::string LunarDateText(const LunarDate& date);

}  // namespace nongli
