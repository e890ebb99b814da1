#include "nongli/calendar.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "base/years.h"
#include "lunar/calendar_store.h"

namespace nongli::inline v2 {
namespace {

bool IsNewYearMonth(const LunarMonth& month) { return month.Number == 1 && !month.Leap; }

int FirstNewYearMonth(const SolsticeYearMonths& year) {
  int m = 0;
  while (!IsNewYearMonth(year.Months[m])) ++m;
  return m;
}

std::string LunarText(const LunarDate& lunar) {
  return "lunar " + std::to_string(lunar.Year) + (lunar.Leap ? " leap month " : " month ") +
         std::to_string(lunar.Month) + " day " + std::to_string(lunar.Day);
}

}  // namespace

Result<CivilDate> CivilDateOfLunar(const LunarCalendar& calendar, const LunarDate& lunar) {
  if (lunar.Month < 1 || lunar.Month > 12) {
    return Error{ErrorCode::InvalidMonth, LunarText(lunar) + ": months run from 1 to 12"};
  }
  if (lunar.Day < 1 || lunar.Day > 30) return Error{ErrorCode::InvalidDay, LunarText(lunar) + ": days run from 1 to 30"};
  if (lunar.Year == 0) return Error{ErrorCode::InvalidDate, LunarText(lunar) + ": there is no year 0"};
  if (lunar.Year < FirstCivilYear - 1 || lunar.Year > LastCivilYear) {
    return Error{ErrorCode::OutOfRange, LunarText(lunar) + ": lunar years run from " + std::to_string(FirstCivilYear - 1) +
                                            " to " + std::to_string(LastCivilYear)};
  }
  // The lunar year runs from the 正月 of its solstice year to the month before the next 正月.
  const int32_t solsticeYear = AstronomicalYear(lunar.Year);
  const auto year = StoreOf(calendar).Months(solsticeYear);
  const auto next = StoreOf(calendar).Months(solsticeYear + 1);
  std::vector<LunarMonth> months(year->Months.begin() + FirstNewYearMonth(*year), year->Months.begin() + year->Count);
  months.insert(months.end(), next->Months.begin(), next->Months.begin() + FirstNewYearMonth(*next));
  if (months.front().LunarYear != lunar.Year) throw std::logic_error("a lunar year outside its solstice year");

  const LunarMonth* found = nullptr;
  int leapMonth = 0;
  for (const LunarMonth& month : months) {
    if (month.Leap) leapMonth = month.Number;
    if (month.Number == lunar.Month && month.Leap == lunar.Leap) found = &month;
  }
  if (found == nullptr) {
    Error error{ErrorCode::NoSuchLeapMonth, LunarText(lunar) + ": the year has " +
                                                (leapMonth == 0 ? std::string("no leap month")
                                                                : "leap month " + std::to_string(leapMonth) + " only")};
    error.LeapMonth = leapMonth;
    return error;
  }
  if (lunar.Day > found->Days) {
    Error error{ErrorCode::DayBeyondMonth, LunarText(lunar) + ": the month has " + std::to_string(found->Days) + " days"};
    error.MonthDays = found->Days;
    return error;
  }
  const CivilDate date = CivilDateOf(found->Start.Day + std::chrono::days{lunar.Day - 1});
  if (!date.ok()) {
    return Error{ErrorCode::OutOfRange, LunarText(lunar) + " falls on " + IsoDateText(date) + ", outside the years " +
                                            std::to_string(FirstCivilYear) + " to " + std::to_string(LastCivilYear)};
  }
  return date;
}

}  // namespace nongli::inline v2
