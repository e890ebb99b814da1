#include "lunar/anniversary.h"

#include "lunar/lunar_to_civil.h"

namespace nongli {

std::optional<Anniversary> AnniversaryInYear(LunarCalendar& calendar, int32_t lunarYear, int month, bool leap, int day) {
  Anniversary anniversary;
  CivilOfLunar found = CivilDateOfLunar(calendar, {lunarYear, month, leap, day});
  if (found.Fault == LunarDayFault::NoSuchLeapMonth) {
    anniversary.MonthMoved = true;
    found = CivilDateOfLunar(calendar, {lunarYear, month, false, day});
  }
  if (found.Fault == LunarDayFault::DayBeyondMonth) {
    anniversary.DayMoved = true;
    found = CivilDateOfLunar(calendar, {lunarYear, month, anniversary.MonthMoved ? false : leap, found.MonthDays});
  }
  if (found.Fault != LunarDayFault::None) return std::nullopt;
  anniversary.Date = found.Date;
  anniversary.Lunar = calendar.DateOf(found.Date);
  return anniversary;
}

std::vector<Anniversary> NextAnniversaries(LunarCalendar& calendar, int month, bool leap, int day,
                                           const CivilDate& from, int count) {
  std::vector<Anniversary> found;
  const int32_t start = JulianDayNumber(from);
  // The anniversary of the lunar year of `from` may lie before it; that of the year before
  // cannot lie after it, but is looked at for a date early in its lunar year all the same.
  for (int32_t year = calendar.DateOf(from).Year - 1; static_cast<int>(found.size()) < count; ++year) {
    if (year == 0) continue;
    if (year > LastCivilYear) break;
    const std::optional<Anniversary> anniversary = AnniversaryInYear(calendar, year, month, leap, day);
    if (anniversary && JulianDayNumber(anniversary->Date) >= start) found.push_back(*anniversary);
  }
  return found;
}

}  // namespace nongli
