// The four pillars (八字) of a civil date and time: places of the sixty-cycle (cycle.h) for the
// year, month, day and hour. The year changes at 立春 and the month at each 节 (立春, 惊蛰,
// 清明 ...), to the second of the term's moment in UTC+8 civil time; without a time of day the
// year and month are those at the end of the day. The day runs on in a sixty-day cycle
// (2000-01-01 is 戊午); the hour is the 时辰 of two hours from 23:00 (子).
// Thread safety: as safe as the LunarCalendar given, which locks.
#pragma once

#include <optional>

#include "nongli/calendar.h"
#include "nongli/cycle.h"
#include "nongli/date.h"
#include "nongli/error.h"
#include "nongli/export.h"
#include "nongli/moment.h"

namespace nongli::inline v2 {

// Which day the 子时 from 23:00 to midnight belongs to: the next (the custom of 子初换日), or
// the day on which it falls.
enum class DayBoundary { At2300 = 0, AtMidnight = 1 };

struct Pillars {
  CyclePlace Year, Month, Day;
  std::optional<CyclePlace> Hour;  // with a time of day only
};

// The time of day is UTC+8 (moment.h), to the second. InvalidDate for a date that does not
// exist, OutOfRange outside -4712..9999, InvalidTime for an hour outside 0..23 or a minute or
// second outside 0..59.
NONGLI_API Result<Pillars> FourPillars(const LunarCalendar& calendar, const CivilDate& date, std::optional<TimeOfDay> time,
                                       DayBoundary boundary = DayBoundary::At2300);

}  // namespace nongli::inline v2
