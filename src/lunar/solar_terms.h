// The civil moments of the year model's events, as every view shows them.
// Pure; safe on any thread.
#pragma once

#include <optional>
#include <string>

#include "lunar/solstice_year.h"
#include "nongli/error.h"
#include "nongli/solar_terms.h"

namespace nongli::inline v2 {

// UTC+8 civil time rounded to the second, on the civil day of the event: a moment that rounds
// up to the next midnight reads 23:59:59.
CivilMoment CivilMomentOf(const CalendarEvent& event);

// An instant as ISO 8601 in UTC+8: 2024-02-04T16:26:56+08:00.
std::string InstantText(sys_seconds instant);

// The searches from an instant answer for instants whose UTC+8 day lies in the range: the
// error naming one outside, none for one inside.
std::optional<Error> InstantOutsideRange(sys_seconds instant);

// The error of a search from an instant whose answer lies beyond the range: `what` names it.
Error NoneWithinRange(const std::string& what, sys_seconds instant);

}  // namespace nongli::inline v2
