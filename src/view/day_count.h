// The day count of a date the programs already hold as real: one the engine gave, or one they
// read and checked. ToDays checks it again and says why a date does not exist; reaching that
// here is a mistake of the program, so it is a Failure. Pure; safe on any thread.
#pragma once

#include <nongli/date.h>

namespace nongli::view {

inline sys_days DaysOf(const CivilDate& date) { return ToDays(date).value(); }

}  // namespace nongli::view
