#include "nongli/pillars.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "base/day_count.h"
#include "base/floor.h"
#include "base/years.h"
#include "lunar/calendar_store.h"
#include "lunar/solar_terms.h"

namespace nongli::inline v2 {
namespace {

struct Jie {
  CivilMoment Time;
  SolarTerm Term;
};

// The 节 (the minor terms) of the solstice years around a civil year, in order.
std::vector<Jie> JieAround(const LunarCalendar& calendar, int32_t civilYear) {
  std::vector<Jie> terms;
  const int32_t year = AstronomicalYear(civilYear);
  for (int32_t solsticeYear = year - 1; solsticeYear <= year + 2; ++solsticeYear) {
    const auto all = StoreOf(calendar).Terms(solsticeYear);
    for (int k = 0; k < 24; ++k) {
      const SolarTerm term = SolsticeYearTerms::TermAt(k);
      if (IsMajor(term)) continue;
      terms.push_back({CivilMomentOf(all->Terms[k]), term});
    }
  }
  return terms;
}

}  // namespace

Result<Pillars> FourPillars(const LunarCalendar& calendar, const CivilDate& date, std::optional<TimeOfDay> time,
                            DayBoundary boundary) {
  if (std::optional<Error> fault = DateFault(date)) return *std::move(fault);
  if (time) {
    if (std::optional<Error> fault = TimeFault(*time)) return *std::move(fault);
  }
  // Without a time of day the year and month are those at the end of the day, so that the day
  // of a 节 shows the month it begins, as almanacs print it.
  const CivilMoment at = CivilMoment::FromLocal(date, time.value_or(TimeOfDay{23, 59, 59})).value();
  const std::vector<Jie> terms = JieAround(calendar, date.Year);
  std::size_t last = 0;
  while (last + 1 < terms.size() && terms[last + 1].Time <= at) ++last;
  std::size_t liChun = last;
  while (liChun > 0 && terms[liChun].Term != SolarTerm::LiChun) --liChun;

  // The 八字 year: the civil year of the last 立春 (1984 is 甲子).
  Pillars pillars;
  pillars.Year = CycleOfYear(terms[liChun].Time.Date().Year);

  // Months from 寅 at 立春; the stem of 寅 follows the year's stem (甲 and 己 years begin with 丙寅).
  const int monthFromTiger = static_cast<int>(FloorMod((static_cast<int>(terms[last].Term) - static_cast<int>(SolarTerm::LiChun)) / 2, 12));
  const int tigerStem = pillars.Year.Stem() % 5 * 2 + 2;
  pillars.Month = CycleOf((tigerStem + monthFromTiger) % 10, (2 + monthFromTiger) % 12);

  const int64_t dayIndex = CycleOfDay(DaysOf(date)).Index;
  const bool lateRat = time && time->Hour == 23;  // 23:00 to midnight: the next day's 子时
  pillars.Day = CycleAt(dayIndex + (lateRat && boundary == DayBoundary::At2300 ? 1 : 0));
  if (time) {
    // The hours run on in one sixty-cycle: the 子时 of a day is its day index times 12.
    const int64_t hourBranch = (time->Hour + 1) / 2 % 12;
    pillars.Hour = CycleAt((dayIndex + (lateRat ? 1 : 0)) * 12 + hourBranch);
  }
  return pillars;
}

}  // namespace nongli::inline v2
