// Gregorian festivals and observance days, and the Western star sign, of a day. Texts are
// UTF-8; pure functions on constant tables.
// Safe on any thread.
#pragma once

#include <string_view>

#include "base/gregorian.h"

namespace nongli {

// The festival of the day, or "" when it has none. A floating observance (Mother's Day,
// Father's Day, Thanksgiving) wins over a fixed day it falls on.
std::string_view GregorianFestival(GregorianDate date);

// The star sign of a month (1..12) and day.
std::string_view StarSign(int month, int day);

// The lunar festivals on fixed days of the ordinary (not leap) months, in the order in which the
// month grid writes them, a later one over an earlier one on the same day. 春节 (正月初一) and
// 除夕 (the day before it) follow other rules and are not among them.
struct LunarFestivalDay {
  int Month, Day;
  std::string_view Name;
};
inline constexpr LunarFestivalDay LunarFestivalDays[] = {
    {5, 5, "端午节"}, {7, 7, "七夕节"}, {8, 15, "中秋节"}, {9, 9, "重阳节"},
    {1, 15, "元宵节"}, {12, 8, "腊八节"}, {12, 23, "北小年"}, {12, 24, "南小年"},
};

}  // namespace nongli
