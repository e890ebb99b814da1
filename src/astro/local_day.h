// The UTC+8 civil day on which a Terrestrial Time moment falls: the day of a solar term or of
// the new moon that begins a lunar month. Pure functions; safe on any thread.
#pragma once

#include "astro/moment.h"
#include "nongli/date.h"

namespace nongli::inline v2 {

// The civil day of the moment: delta-T taken off, eight hours added.
sys_days LocalDayOf(TtMoment moment);

// The part of that civil day gone at the moment, in [0, 1).
long double LocalDayFraction(TtMoment moment);

}  // namespace nongli::inline v2
