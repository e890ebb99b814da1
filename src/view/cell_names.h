// The names a day cell of the month grid has room for, and the heading of a grid's column: the
// view's abbreviations of the full names the library's Names gives, in the same three scripts.
// Pure functions over constant tables; safe on any thread.
#pragma once

#include <chrono>
#include <string>

#include <nongli/festivals.h>
#include <nongli/names.h>

namespace nongli {

// A festival as a day cell has room for it: 博物馆 (the full name where it fits: 中秋节); in
// English the full name, as an English cell shows the lunar day instead. "" for a value outside
// Festival.
std::string ShortOf(Festival festival, const Names& names);

// The lunar day (初一; 1) and the month on its first day (正月, 闰四月; M1, LM4); "" for a day
// outside 1..30 or a month outside 1..12.
std::string LunarDayShort(int day, const Names& names);
std::string LunarMonthShort(int month, bool leap, const Names& names);

// A month start as the solar-term table writes it: the month's stem, 闰 or 月, and 大 for 30
// days or 小 for 29 (腊月大, 四闰小); in English Month 12 begins, Leap Month 4 begins. "" for a
// month outside 1..12.
std::string MonthStart(int month, bool leap, int days, const Names& names);

// The heading of a grid's column: 日; Su. "" for a weekday that is not ok().
std::string WeekdayHeading(std::chrono::weekday weekday, const Names& names);

}  // namespace nongli
