// Gregorian festivals and Western star signs of a day.
#pragma once

#include <cstdint>
#include <string>

#include "rtl/datetime.h"

namespace nongli {

int32_t YearOfDate(TDateTime date);
int32_t MonthOfDate(TDateTime date);
int32_t DayOfDate(TDateTime date);

// Festival of day `day` of the month containing dateInMonth, or "" (GB2312).
std::string GregorianFestival(int32_t day, TDateTime dateInMonth);

std::string StarSign(TDateTime date);
std::string StarSignOfDay(int32_t day, TDateTime dateInMonth);

}  // namespace nongli
