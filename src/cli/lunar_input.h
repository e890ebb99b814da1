// Lunar dates from the command line: the shared reader (view/lunar_input.h) with the terminal
// program's way of refusing them.
#pragma once

#include <cstdint>
#include <string_view>

#include <nongli/calendar.h>
#include <nongli/date.h>

#include "view/lunar_input.h"

namespace nongli::cli {

// The date of a lunar date; a cyclic year alone is read near `thisYear`. Raises UsageError
// naming the text when it is no lunar date or names no day.
CivilDate CivilDateOfLunarOrThrow(std::string_view text, int32_t thisYear, const LunarCalendar& calendar);

}  // namespace nongli::cli
