// A lunar year read from the months the calendar keeps: those of its number in the solstice
// year of its 正月初一 and in the next, which holds its 腊月 (and a leap month after 冬月 or 腊月).
#include "nongli/lunar_year.h"

#include <string>

#include "base/years.h"
#include "lunar/calendar_store.h"
#include "lunar/solar_terms.h"
#include "nongli/lunar_date.h"

namespace nongli::inline v2 {

Result<LunarYear> LunarYearOf(const LunarCalendar& calendar, int32_t year) {
  if (year == 0) return Error{ErrorCode::InvalidDate, "there is no lunar year 0"};
  if (year < FirstLunarYear || year > LastLunarYear) {
    return Error{ErrorCode::OutOfRange, "lunar year " + std::to_string(year) + " lies outside the lunar years " +
                                            std::to_string(FirstLunarYear) + " to " + std::to_string(LastLunarYear)};
  }
  LunarYear result;
  result.Year = year;
  const int32_t astronomical = AstronomicalYear(year);
  for (int32_t solsticeYear = astronomical; solsticeYear <= astronomical + 1; ++solsticeYear) {
    const auto months = StoreOf(calendar).Months(solsticeYear);
    for (int m = 0; m < months->Count; ++m) {
      const LunarMonth& month = months->Months[m];
      if (month.LunarYear != year) continue;
      result.Months.push_back({month.Number, month.Leap, month.Days, month.LunarYear, CivilMomentOf(month.Start)});
      if (month.Leap) result.LeapMonth = month.Number;
    }
  }
  if (result.Months.empty()) return Error{ErrorCode::OutOfRange, "the calendar holds no months of lunar year " + std::to_string(year)};
  result.NewYear = result.Months.front().NewMoon.Day();
  const LunarMonthInfo& last = result.Months.back();
  result.Days = static_cast<int>((last.NewMoon.Day() + std::chrono::days{last.Days} - result.NewYear).count());
  return result;
}

Result<std::vector<LunarMonthInfo>> MonthsOf(const LunarCalendar& calendar, int32_t year) {
  return LunarYearOf(calendar, year).transform([](LunarYear&& lunar) { return std::move(lunar.Months); });
}

}  // namespace nongli::inline v2
