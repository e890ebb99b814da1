// The Gregorian festival a day cell of the month grid shows, of those the library gives a day.
// A pure function; safe on any thread.
#pragma once

#include <chrono>
#include <optional>

#include <nongli/festivals.h>

namespace nongli {

// A public holiday (元旦, 劳动节, 国庆节) if it is one of GregorianFestivalsOf, else the last of
// them. An observance on a weekday wins over a fixed day it falls on, but a fixed day keeps its
// cell against an observance that came to share it (儿童节 against 牛奶日, 爱牙日 against
// 国际和平日's Tuesday, 旅游日 against 国际聋人节's Sunday): the library lists a day's festivals
// in that order.
std::optional<Festival> CellFestivalOf(const std::chrono::year_month_day& date);

}  // namespace nongli
