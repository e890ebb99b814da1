// The calendar's texts in English: one table of names, and the forms of lunar dates and cyclic
// years. The 24 solar terms by the English names China publishes for them (Start of Spring,
// Rain Water ... Major Cold).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lunar/lunar_date.h"

namespace nongli::cli {

// The English name of a festival, solar term or star sign given in Chinese; the Chinese text
// itself when the table has none.
std::string_view EnglishName(std::string_view chinese);

// Jiachen 甲辰
std::string EnglishCyclicYear(int32_t lunarYear);
// Jiachen 甲辰, Year of the Dragon
std::string EnglishZodiacYear(int32_t lunarYear);
// Month 8, Leap Month 6
std::string EnglishMonth(int month, bool leap);
// Month 1, Day 1, Jiachen 甲辰 (Year of the Dragon)
std::string EnglishLunarDate(const LunarDate& date);
// Month 1, Day 1
std::string EnglishLunarDay(const LunarDate& date);
// A grid cell of six columns at most: the lunar day ("15"), or the month on its first day
// ("M8", "LM6").
std::string EnglishCellText(const LunarDate& date);

// January .. December, Sunday .. Saturday.
std::string_view EnglishMonthName(int month);
std::string_view EnglishWeekdayName(int weekday);  // 0 = Sunday

}  // namespace nongli::cli
