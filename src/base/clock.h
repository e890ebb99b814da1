// The system clock read as the user's local date and time. Safe on any thread.
#pragma once

#include <chrono>

#include "base/gregorian.h"

namespace nongli {

// Today in the local time zone.
GregorianDate LocalToday();

// The local time of day, from midnight.
std::chrono::milliseconds LocalTimeOfDay();

}  // namespace nongli
