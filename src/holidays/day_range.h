// The days the holiday answers take, and the refusal of a date outside them. Pure; safe on any
// thread.
#pragma once

#include <string>

#include "nongli/date.h"
#include "nongli/error.h"
#include "base/day_count.h"

namespace nongli::inline v2 {

inline const sys_days FirstDayInRange = DaysOf({FirstCivilYear, 1, 1});
inline const sys_days LastDayInRange = DaysOf({LastCivilYear, 12, 31});

// An OutOfRange error naming the years of the range.
inline Error OutsideTheYears(std::string what) {
  Error error;
  error.Code = ErrorCode::OutOfRange;
  error.Message = std::move(what) + " outside the years " + std::to_string(FirstCivilYear) + " to " +
                  std::to_string(LastCivilYear);
  error.First = FirstCivilYear;
  error.Last = LastCivilYear;
  return error;
}

// The day count of a date in the range: InvalidDate for one that does not exist, then
// OutOfRange outside the range.
inline Result<sys_days> DayInRange(const CivilDate& date) {
  if (!Exists(date)) return Error{ErrorCode::InvalidDate, IsoDateText(date) + " does not exist"};
  if (date.Year < FirstCivilYear || date.Year > LastCivilYear) return OutsideTheYears(IsoDateText(date) + " lies");
  return DaysOf(date);
}

}  // namespace nongli::inline v2
