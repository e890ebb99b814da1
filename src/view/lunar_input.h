// Lunar dates as the programs write them and as people type them, read back into numbers: one
// reader for the terminal program and the window.
//
// A lunar date is a month and a day, with or without a year:
// - the month and day by number, L (or 闰, 閏) before a leap month: 8-15, L4-10, 闰4-10;
// - or by the calendar's names in any of the scripts the programs write: 八月十五, 闰四月初十,
//   閏四月初十, 臘月廿九, 冬月初一, Month 8, Day 15, Leap Month 4, Day 10; the months also by their
//   numbers (一月, 十一月, 十二月), the days 廿 or 二十 (廿一 or 二十一), 三十 or 卅;
// - the year before it as a civil year number (2025-8-15, 2025-L6-1, 2025-八月十五; -1 is 1 BC),
//   or the cyclic year as the calendar writes it around the month and day (乙巳年八月十五; Month 8,
//   Day 15, Yisi 乙巳 (Year of the Snake)), or both when they agree.
// A cyclic year alone names one of sixty years: the year of that name nearest `thisYear`, from
// 30 years before it to 29 after it.
// Every name comes from the library's Names, in Simplified and Traditional Chinese (Taiwan's and
// Hong Kong's usage) and English: nothing here knows a name of its own.
// Pure functions, safe on any thread: the names they compare with are made once, on first use,
// and never change. The Traditional names load OpenCC's dictionaries (a tenth of a second), and
// are made only for a text the Simplified and English names do not read.
#pragma once

#include <cstdint>
#include <string_view>

#include <nongli/error.h>
#include <nongli/lunar_date.h>

#include "view/message.h"

namespace nongli {

// The month and day of a lunar date, as an anniversary keeps them: a year written with them is
// left aside (丙午年三月初八 is 三月初八). On failure false, and error says what is wrong.
bool ParseLunarMonthDay(std::string_view text, LunarMonthDay& monthDay, Message& error);

// A lunar date with its year, which the text must give. The date is of the right shape, not
// necessarily one the calendar has (2024-L6-1): CivilDateOfLunar tells, LunarDateProblem says why.
bool ParseLunarDate(std::string_view text, int32_t thisYear, LunarDate& date, Message& error);

// The lunar year of a cyclic year named without its number: of the sixty years from 30 before
// `thisYear` to 29 after it, the one of that place in the cycle.
int32_t YearOfCycleNear(int cyclePlace, int32_t thisYear);

// Why a lunar date that has the right shape names no day: "2024 has no Leap Month 6; it has no
// leap month", "2024 Month 12 has 29 days", or the range.
Message LunarDateProblem(const LunarDate& date, const Error& error);

}  // namespace nongli
