// The civil date of a lunar date: 中秋 (八月十五) of 2025, a leap month that 2025 has not, and the
// months that lunar year has.
#include <nongli/nongli.h>

#include <iostream>

int main() {
  const nongli::LunarCalendar calendar;
  const nongli::Result<nongli::CivilDate> midAutumn = nongli::CivilDateOfLunar(calendar, {2025, 8, false, 15});
  std::cout << "中秋 2025: " << nongli::IsoDateText(midAutumn.value()) << "\n";
  const nongli::Result<nongli::CivilDate> leap = nongli::CivilDateOfLunar(calendar, {2025, 4, true, 1});
  if (!leap && leap.error().Code == nongli::ErrorCode::NoSuchLeapMonth) {
    std::cout << "2025 has no leap 4th month; its leap month is the " << leap.error().LeapMonth << "th\n";
  }
  // Or ask the year: its months with their lengths, its leap month and its 正月初一.
  const nongli::Names names;
  const nongli::LunarYear year = nongli::LunarYearOf(calendar, 2025).value();
  std::cout << "lunar year 2025: " << year.Months.size() << " months, " << year.Days << " days from "
            << nongli::IsoDateText(nongli::CivilDateOf(year.NewYear)) << "\n";
  for (const nongli::LunarMonthInfo& month : year.Months) {
    std::cout << names.LunarMonth(month.Number, month.Leap).value() << " " << month.Days << "\n";
  }
}
