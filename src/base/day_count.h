// The engine's own day count of a civil date, and the one check of a date that every public
// call makes: a date that does not exist is InvalidDate, before a date outside a range is
// OutOfRange. The public ToDays checks the date; DaysOf does not, for dates already checked
// and the engine's own dates, so that its loops over days pay nothing.
// Pure; safe on any thread.
#pragma once

#include <cstdint>
#include <optional>

#include "nongli/date.h"
#include "nongli/error.h"
#include "nongli/moment.h"

namespace nongli::inline v2 {

// The day count of a date that exists in the proleptic calendars (Exists), in the range or
// beyond it; of any other date an unspecified day, never undefined behaviour.
sys_days DaysOf(const CivilDate& date);

// Whether a date exists in the proleptic calendars of any year an int32_t holds: not year 0,
// a month of 1..12 and a day of it, not one of the ten days 1582-10-05..14.
bool Exists(const CivilDate& date);

// Why a date is not taken: InvalidDate ("2024-02-30 does not exist") for one that does not
// exist, then OutOfRange ("10000-01-01 lies outside the years -4712 to 9999") for one outside
// the years first..last; none for a date taken.
std::optional<Error> DateFault(const CivilDate& date, int32_t first = FirstCivilYear, int32_t last = LastCivilYear);

// The same for a year: InvalidDate for year 0 ("there is no year 0"), OutOfRange ("year 10000
// lies outside the years -4712 to 9999") outside first..last.
std::optional<Error> YearFault(int32_t year, int32_t first = FirstCivilYear, int32_t last = LastCivilYear);

// Why a time of day is not taken: InvalidTime ("12:0:60 is no time of day; ...") for one not
// ok(), naming the fields as given; none for a time taken.
std::optional<Error> TimeFault(const TimeOfDay& time);

}  // namespace nongli::inline v2
