#include "nongli/anniversary.h"

#include <cstddef>
#include <optional>
#include <string>

#include "base/day_count.h"
#include "lunar/calendar_store.h"

namespace nongli::inline v2 {
namespace {

// Why a month and day come round in no year: a month or day outside its range.
std::optional<Error> MonthDayFault(const LunarMonthDay& day) {
  if (day.Month < 1 || day.Month > 12) {
    return Error{ErrorCode::InvalidMonth, "lunar month " + std::to_string(day.Month) + ": months run 1 to 12"};
  }
  if (day.Day < 1 || day.Day > 30) return Error{ErrorCode::InvalidDay, "lunar day " + std::to_string(day.Day) + ": days run 1 to 30"};
  return std::nullopt;
}

}  // namespace

Result<Anniversary> AnniversaryInYear(const LunarCalendar& calendar, int32_t lunarYear, const LunarMonthDay& day) {
  if (std::optional<Error> fault = MonthDayFault(day)) return *std::move(fault);
  Anniversary anniversary;
  LunarDate asked{lunarYear, day.Month, day.Leap, day.Day};
  Result<CivilDate> found = CivilDateOfLunar(calendar, asked);
  if (!found && found.error().Code == ErrorCode::NoSuchLeapMonth) {
    anniversary.MonthMoved = true;
    asked.Leap = false;
    found = CivilDateOfLunar(calendar, asked);
  }
  if (!found && found.error().Code == ErrorCode::DayBeyondMonth) {
    anniversary.DayMoved = true;
    asked.Day = found.error().MonthDays;
    found = CivilDateOfLunar(calendar, asked);
  }
  if (!found) return found.error();
  anniversary.Date = *found;
  anniversary.Lunar = StoreOf(calendar).DateOf(DaysOf(*found));
  return anniversary;
}

Result<std::vector<Anniversary>> NextAnniversaries(const LunarCalendar& calendar, const LunarMonthDay& day,
                                                   const CivilDate& from, int count) {
  // A month or day that no year has is not looked for in every year to the end of the range.
  if (std::optional<Error> fault = MonthDayFault(day)) return *std::move(fault);
  if (std::optional<Error> fault = DateFault(from)) return *std::move(fault);
  if (count <= 0) {
    return Error{ErrorCode::OutOfRange, "a count of " + std::to_string(count) + " anniversaries: ask for one or more"};
  }
  std::vector<Anniversary> found;
  const sys_days start = DaysOf(from);
  // The anniversary of the lunar year of `from` may lie before it; that of the year before
  // cannot lie after it, but is looked at for a date early in its lunar year all the same.
  for (int32_t year = StoreOf(calendar).DateOf(start).Year - 1; found.size() < static_cast<std::size_t>(count); ++year) {
    if (year == 0) continue;
    if (year > LastCivilYear) break;
    // A year whose anniversary falls outside the range has none.
    const Result<Anniversary> anniversary = AnniversaryInYear(calendar, year, day);
    if (anniversary && DaysOf(anniversary->Date) >= start) found.push_back(*anniversary);
  }
  return found;
}

}  // namespace nongli::inline v2
