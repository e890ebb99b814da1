// Civil dates as people write them: Y-M-D with a historical year (-1 is 1 BC, no year 0),
// read in the Julian calendar before 1582-10-15 and in the Gregorian from then on. One parser
// for the terminal program and the window. Pure; safe on any thread.
#pragma once

#include <string>
#include <string_view>

#include "astro/julian_day.h"

namespace nongli {

// On failure false, and error says what is wrong with the text (in English).
bool ParseCivilDate(std::string_view text, CivilDate& date, std::string& error);

}  // namespace nongli
