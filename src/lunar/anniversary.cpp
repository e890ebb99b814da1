#include "nongli/anniversary.h"

#include <cstddef>

#include "lunar/calendar_store.h"

namespace nongli {

std::optional<Anniversary> AnniversaryInYear(const LunarCalendar& calendar, int32_t lunarYear, int month, bool leap, int day) {
  Anniversary anniversary;
  LunarDate asked{lunarYear, month, leap, day};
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
  if (!found) return std::nullopt;
  anniversary.Date = *found;
  anniversary.Lunar = StoreOf(calendar).DateOf(ToDays(*found));
  return anniversary;
}

std::vector<Anniversary> NextAnniversaries(const LunarCalendar& calendar, int month, bool leap, int day,
                                           const CivilDate& from, int count) {
  std::vector<Anniversary> found;
  // A month or day that no year has is not looked for in every year to the end of the range.
  if (!from.ok() || count <= 0 || month < 1 || month > 12 || day < 1 || day > 30) return found;
  const sys_days start = ToDays(from);
  // The anniversary of the lunar year of `from` may lie before it; that of the year before
  // cannot lie after it, but is looked at for a date early in its lunar year all the same.
  for (int32_t year = StoreOf(calendar).DateOf(start).Year - 1; found.size() < static_cast<std::size_t>(count); ++year) {
    if (year == 0) continue;
    if (year > LastCivilYear) break;
    const std::optional<Anniversary> anniversary = AnniversaryInYear(calendar, year, month, leap, day);
    if (anniversary && ToDays(anniversary->Date) >= start) found.push_back(*anniversary);
  }
  return found;
}

}  // namespace nongli
