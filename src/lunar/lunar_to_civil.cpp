#include "lunar/lunar_to_civil.h"

#include <stdexcept>

namespace nongli {
namespace {

bool IsNewYearMonth(const LunarMonthEntry& month) { return month.Number == 1 && !month.Leap; }

int32_t CivilYearOf(LocalDay day) { return CivilDateOfDayNumber(JulianDayNumber(day)).Year; }

}  // namespace

CivilOfLunar CivilDateOfLunar(LunarCalendar& calendar, const LunarDay& lunar) {
  CivilOfLunar result;
  if (lunar.Month < 1 || lunar.Month > 12) {
    result.Fault = LunarDayFault::MonthOutOfRange;
    return result;
  }
  if (lunar.Day < 1 || lunar.Day > 30) {
    result.Fault = LunarDayFault::DayOutOfRange;
    return result;
  }
  if (lunar.Year < FirstCivilYear - 1 || lunar.Year > LastCivilYear) {
    result.Fault = LunarDayFault::OutOfRange;
    return result;
  }
  // The lunar year's 正月初一 falls in the civil year of its number, whose table holds every
  // month of the lunar year (from the summer before to the spring after).
  const int32_t civilYear = lunar.Year == 0 ? -1 : lunar.Year;
  const std::shared_ptr<const LunarYearMonths> year = calendar.Months(civilYear);
  const auto& months = year->Months;
  int first = 0;
  while (first < 23 && !(IsNewYearMonth(months[first]) && CivilYearOf(months[first].FirstDay) == civilYear)) ++first;
  int end = first + 1;
  while (end < 24 && !IsNewYearMonth(months[end])) ++end;
  if (first >= 23 || end >= 24) throw std::logic_error("lunar year outside the table of its civil year");

  int found = -1;
  for (int k = first; k < end; ++k) {
    if (months[k].Leap) result.LeapMonth = months[k].Number;
    if (months[k].Number == lunar.Month && months[k].Leap == lunar.Leap) found = k;
  }
  if (found < 0) {
    result.Fault = LunarDayFault::NoSuchLeapMonth;
    return result;
  }
  result.MonthDays = months[found + 1].FirstDay - months[found].FirstDay;
  if (lunar.Day > result.MonthDays) {
    result.Fault = LunarDayFault::DayBeyondMonth;
    return result;
  }
  const int32_t dayNumber = JulianDayNumber(months[found].FirstDay) + lunar.Day - 1;
  result.Date = CivilDateOfDayNumber(dayNumber);
  if (!IsValidCivilDate(result.Date)) result.Fault = LunarDayFault::OutOfRange;
  return result;
}

}  // namespace nongli
