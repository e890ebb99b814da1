// The days on which a lunar month and day come round, as families keep lunar birthdays and
// memorial days: day 30 of a month that has only 29 days falls on its 29th, and a day of a leap
// month falls in the ordinary month of that number in a year without that leap month. Either
// way the day is marked as moved.
// Thread safety: as safe as the LunarCalendar given, which locks.
#pragma once

#include <cstdint>
#include <vector>

#include "nongli/calendar.h"
#include "nongli/date.h"
#include "nongli/error.h"
#include "nongli/export.h"
#include "nongli/lunar_date.h"

namespace nongli::inline v2 {

struct Anniversary {
  CivilDate Date;
  LunarDate Lunar;          // the lunar date of that day
  bool DayMoved = false;    // day 30 kept on day 29
  bool MonthMoved = false;  // a leap month's day kept in the ordinary month
};

// The anniversary of a lunar month and day in one lunar year. Errors, the message naming the
// value: InvalidMonth (a month outside 1..12: "lunar month 13: months run 1 to 12"), InvalidDay
// (a day outside 1..30: "lunar day 31: days run 1 to 30"), InvalidDate (lunar year 0),
// OutOfRange (a year outside FirstLunarYear..LastLunarYear, or a day outside -4712..9999).
NONGLI_API Result<Anniversary> AnniversaryInYear(const LunarCalendar& calendar, int32_t lunarYear, const LunarMonthDay& day);

// The next `count` anniversaries on or after `from`, in date order, fewer when the range ends
// first. Errors, in this order: InvalidMonth and InvalidDay as AnniversaryInYear; InvalidDate
// for a `from` that does not exist ("2024-02-30 does not exist"), OutOfRange for one outside
// -4712..9999; OutOfRange for a count that is not positive ("a count of -3 anniversaries").
// A large count costs a year's lunar months for every year up to 9999 (0.1 ms each when first
// computed).
NONGLI_API Result<std::vector<Anniversary>> NextAnniversaries(const LunarCalendar& calendar, const LunarMonthDay& day,
                                                              const CivilDate& from, int count);

}  // namespace nongli::inline v2
