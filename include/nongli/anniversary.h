// The days on which a lunar month and day come round, as families keep lunar birthdays and
// memorial days: day 30 of a month that has only 29 days falls on its 29th, and a day of a leap
// month falls in the ordinary month of that number in a year without that leap month. Either
// way the day is marked as moved.
// Thread safety: as safe as the LunarCalendar given, which locks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "nongli/calendar.h"
#include "nongli/date.h"
#include "nongli/export.h"
#include "nongli/lunar_date.h"

namespace nongli {

struct Anniversary {
  CivilDate Date;
  LunarDate Lunar;          // the lunar date of that day
  bool DayMoved = false;    // day 30 kept on day 29
  bool MonthMoved = false;  // a leap month's day kept in the ordinary month
};

// The anniversary in one lunar year; none when it falls outside -4712..9999 or the month or day
// does not exist (month outside 1..12, day outside 1..30, lunar year 0).
NONGLI_API std::optional<Anniversary> AnniversaryInYear(const LunarCalendar& calendar, int32_t lunarYear, int month, bool leap,
                                                        int day);

// The next `count` anniversaries on or after `from`, in date order, fewer when the range ends
// first. None when `from` does not exist (CivilDate::ok), `count` is not positive, or no year
// has the month or day (month outside 1..12, day outside 1..30). A large count costs a year's
// lunar months for every year up to 9999 (0.1 ms each when first computed).
NONGLI_API std::vector<Anniversary> NextAnniversaries(const LunarCalendar& calendar, int month, bool leap, int day,
                                                      const CivilDate& from, int count);

}  // namespace nongli
