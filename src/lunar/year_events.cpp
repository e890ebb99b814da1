#include "lunar/year_events.h"

#include <algorithm>

#include "base/gregorian.h"
#include "lunar/day_facts.h"
#include "lunar/festivals.h"
#include "lunar/names.h"
#include "lunar/solar_terms.h"

namespace nongli {
namespace {

int KindOrder(EventKind kind) { return static_cast<int>(kind); }

}  // namespace

std::string LunarFestivalName(const LunarDate& date, const LunarDate& nextDay) {
  // 除夕 is the day before 正月初一, the last day of the year's last month however long it is.
  if (nextDay.Month == 1 && !nextDay.Leap && nextDay.Day == 1) return "除夕";
  if (date.Leap) return "";
  if (date.Month == 1 && date.Day == 1) return "春节";
  for (const LunarFestivalDay& festival : LunarFestivalDays) {
    if (festival.Month == date.Month && festival.Day == date.Day) return std::string(festival.Name);
  }
  return "";
}

std::vector<YearEvent> EventsOfYear(int32_t civilYear, LunarCalendar& calendar) {
  std::vector<YearEvent> events;
  const int32_t firstDay = JulianDayNumber({civilYear, 1, 1}), lastDay = JulianDayNumber({civilYear, 12, 31});
  LunarDate lunar = calendar.DateOf({civilYear, 1, 1});
  for (int32_t day = firstDay; day <= lastDay; ++day) {
    const CivilDate date = CivilDateOfDayNumber(day);
    const LunarDate tomorrow = calendar.DateOf(CivilDateOfDayNumber(day + 1));
    const std::string lunarFestival = LunarFestivalName(lunar, tomorrow);
    if (!lunarFestival.empty()) events.push_back({date, lunarFestival, EventKind::LunarFestival, std::nullopt});
    if (GridShows(date)) {
      const std::string_view festival = GregorianFestival(MakeDate(date.Year, date.Month, date.Day));
      if (!festival.empty()) events.push_back({date, std::string(festival), EventKind::GregorianFestival, std::nullopt});
    }
    lunar = tomorrow;
  }
  // The terms of the year lie in its own table and in the first row of the next one.
  for (const int32_t year : {civilYear, civilYear + 1}) {
    for (const SolarTermRow& row : ComputeSolarTermYear(year).Rows) {
      for (const SolarTerm& term : {row.Minor, row.Major}) {
        const CivilMoment moment = CivilMomentOf(term.Moment);
        const CivilDate date = moment.Date;
        if (date.Year != civilYear) continue;
        const bool known = std::any_of(events.begin(), events.end(), [&](const YearEvent& e) {
          return e.Kind == EventKind::SolarTerm && e.TermIndex == term.Index && e.Date == date;
        });
        if (known) continue;
        events.push_back({date, std::string(SolarTermNames[static_cast<std::size_t>(term.Index)]), EventKind::SolarTerm,
                          moment, term.Index});
      }
    }
  }
  std::stable_sort(events.begin(), events.end(), [](const YearEvent& a, const YearEvent& b) {
    const int32_t da = JulianDayNumber(a.Date), db = JulianDayNumber(b.Date);
    return da != db ? da < db : KindOrder(a.Kind) < KindOrder(b.Kind);
  });
  return events;
}

}  // namespace nongli
