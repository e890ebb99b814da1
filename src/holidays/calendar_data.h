// What a HolidayCalendar keeps, out of its public header so that it may grow: the years held and
// their arranged days in one sorted vector, which StatusOf searches. Not shared between
// calendars but for the statutory days, which a copy shares (they lock inside).
#pragma once

#include <memory>
#include <vector>

#include "nongli/holidays.h"
#include "holidays/statutory.h"

namespace nongli::inline v2 {

struct HolidayCalendar::Data {
  struct Day {  // an arranged day as kept
    sys_days Date;
    DayKind Kind;
    HolidayItem Item;
  };
  Region Area = Region::MainlandChina;
  std::vector<HolidayYear> Years;  // by year
  std::vector<Day> Days;           // of all years, by day
  std::shared_ptr<StatutoryYears> Statutory;  // none outside mainland China
};

}  // namespace nongli::inline v2
