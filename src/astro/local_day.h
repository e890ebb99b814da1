// The UTC+8 civil day on which a Terrestrial Time moment falls: the day of a solar term or of
// the new moon that begins a lunar month.
// Pure functions; safe on any thread.
#pragma once

#include <compare>
#include <cstdint>

#include "astro/moment.h"

namespace nongli {

// A UTC+8 civil date as a day count: 0 is 2000-01-01, -1 is 1999-12-31.
struct LocalDay {
  int32_t Number = 0;
  friend auto operator<=>(LocalDay, LocalDay) = default;
};

// Days from one civil date to another.
inline int32_t operator-(LocalDay later, LocalDay earlier) { return later.Number - earlier.Number; }

// The Julian Day number of the date.
inline int32_t JulianDayNumber(LocalDay day) { return day.Number + 2451545; }

// The civil day of the moment: delta-T taken off, eight hours added.
LocalDay LocalDayOf(TtMoment moment);

// The part of that civil day gone at the moment, in [0, 1).
long double LocalDayFraction(TtMoment moment);

}  // namespace nongli
