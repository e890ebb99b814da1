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

}  // namespace nongli
