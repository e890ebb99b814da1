// Dates as typed on the command line: Y-M-D in historical years (-1 is 1 BC, no year 0),
// Julian calendar before 1582-10-15 and Gregorian from then on, as the engine reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rtl/datetime.h"

namespace nongli::cli {

inline constexpr int32_t FirstYear = -4712;
inline constexpr int32_t LastYear = 9999;

struct CivilDate {
  int32_t Year = 0, Month = 0, Day = 0;
};

// Parses and checks a date. On failure returns false and sets error to what is wrong with it.
bool ParseDate(std::string_view text, CivilDate& date, std::string& error);

// Same, raising UsageError naming the text.
CivilDate ParseDateOrThrow(std::string_view text);

// The year of a month view: 1..9999, the range of the window's dates. `what` names the argument.
int32_t ParseGridYear(std::string_view text);
int32_t ParseMonthNumber(std::string_view text);

// Whether the month grid (Gregorian days of the years 1..9999) holds this date.
bool FitsGrid(const CivilDate& date);
TDateTime GridDate(const CivilDate& date);  // requires FitsGrid

// The engine's Julian Day of the date (noon UT plus 0.1 s).
long double JulianDayOf(const CivilDate& date);

// 2024-02-10, 0024-03-05, -0100-03-05: the date form this program prints.
std::string DateText(const CivilDate& date);

}  // namespace nongli::cli
