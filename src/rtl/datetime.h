// Dates as the calendar's window code counts them: TDateTime is a double of days
// since 1899-12-30 with the time of day as fraction; months and years Gregorian.
#pragma once

#include <cstdint>

#include "rtl/errors.h"

namespace nongli {

using TDateTime = double;

// Gregorian rule for every year: divisible by 4, and not by 100 unless by 400.
bool IsLeapYear(int year);

// Raises EConvertError naming the values unless 1 <= year <= 9999 and the day exists.
TDateTime EncodeDate(int year, int month, int day);

// Raises EConvertError for a value outside 0001-01-01 .. 9999-12-31 or not finite.
void DecodeDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day);

// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime date);

int YearOf(TDateTime date);
int MonthOf(TDateTime date);
int DayOf(TDateTime date);

// Moves by whole months, keeping the time of day; the day is cut to the target month's length.
TDateTime IncMonth(TDateTime date, int months = 1);

// The system clock in local time: Now with the time of day, Date (= Today) at midnight.
TDateTime Now();
TDateTime Date();
inline TDateTime Today() { return Date(); }

}  // namespace nongli
