#include "lunar/solstice_year.h"

#include "astro/local_day.h"
#include "astro/solver.h"
#include "base/years.h"

namespace nongli::inline v2 {
namespace {

using std::chrono::days;

constexpr int WinterMonth = 11;  // 冬月, the month of the winter solstice
constexpr int FirstWinterSolstice = 1, LastWinterSolstice = 25;  // term indices

// Each pair of terms (大雪 and 冬至, 小寒 and 大寒, ...) is searched from about 30 days after the
// last pair's expected start, counted from about 50 days before 1 January of the year.
constexpr long double YearDays = 365.2422L;
constexpr long double PairStep = 30.4L;

// A search that has not converged after its nine rounds still ends within a fraction of a day
// of the event: its estimate is taken as the event.
CalendarEvent EventAt(const SolveResult& result) { return {result.Moment, LocalDayOf(result.Moment)}; }

// Term k of the solstice year, k = 0..25; terms 24 and 25 are those of the next year.
CalendarEvent Term(int32_t year, int k) {
  if (k >= 24) return Term(year + 1, k - 24);
  const int pair = k / 2;
  const double base = static_cast<double>((year - 2000) * YearDays - 50);
  const TtMoment start{static_cast<double>(pair * PairStep + base)};
  // The targets are passed as they stand: the terms before 春分, 大雪 to 惊蛰, one turn below
  // their longitudes (-105 for 255 degrees, -90 for 270), the rest at them.
  const SolarTerm term = SolsticeYearTerms::TermAt(k);
  const double degrees = LongitudeOf(term) - (term >= FirstTermOfSolsticeYear ? 360 : 0);
  return EventAt(SolveAngleTime(Body::Sun, start, degrees));
}

// The first new moon after the UTC+8 civil day of a moment: searched from the midnight that
// ends that day.
CalendarEvent NewMoonAfterDayOf(TtMoment moment) {
  const long double gone = LocalDayFraction(moment);
  const TtMoment start{static_cast<double>((moment.Days + 1.0L) - gone)};
  return EventAt(SolveAngleTime(Body::Moon, start, 0));
}

// The next new moon: searched from 25 days after one.
CalendarEvent NewMoonAfter(const CalendarEvent& moon) {
  return EventAt(SolveAngleTime(Body::Moon, TtMoment{moon.Moment.Days + 25}, 0));
}

}  // namespace

int SolsticeYearMonths::Leap() const {
  for (int m = 0; m < Count; ++m)
    if (Months[m].Leap) return m;
  return -1;
}

int SolsticeYearMonths::MonthHolding(sys_days day) const {
  if (day < Months[0].Start.Day || day >= End) return -1;
  int m = Count - 1;
  while (day < Months[m].Start.Day) --m;
  return m;
}

int32_t SolsticeYearNear(sys_days day) {
  // The winter solstice falls near 21 December: a day from then on most likely lies in the
  // months of the next year's solstice.
  const std::chrono::year_month_day date{day};
  const int32_t year = static_cast<int32_t>(date.year());
  return date.month() == std::chrono::December && date.day() >= std::chrono::day{21} ? year + 1 : year;
}

SolsticeYearMonths ComputeSolsticeYearMonths(int32_t year) {
  SolsticeYearMonths result;
  result.Year = year;
  const CalendarEvent winter = Term(year, FirstWinterSolstice);
  const CalendarEvent nextWinter = Term(year, LastWinterSolstice);

  // Month 0 begins at the first new moon after the day of the solstice; 13 new moons follow
  // it, the thirteenth beginning a month of the year when it comes by the day of the next
  // solstice.
  std::array<CalendarEvent, 13> moons{};
  moons[0] = NewMoonAfterDayOf(winter.Moment);
  for (int m = 1; m < 13; ++m) moons[m] = NewMoonAfter(moons[m - 1]);
  result.Count = moons[12].Day <= nextWinter.Day ? 13 : 12;
  result.End = NewMoonAfterDayOf(nextWinter.Moment).Day;

  // In a year of 13 months, the first month that holds no major term is leap.
  int leap = -1;
  if (result.Count == 13) {
    std::array<sys_days, 13> majorDays{};  // 大寒 .. 小雪, and 冬至 of the year
    for (int i = 0; i < 12; ++i) majorDays[i] = Term(year, 2 * i + 3).Day;
    for (int m = 0; m < 13 && leap < 0; ++m) {
      const sys_days first = moons[m].Day, next = m + 1 < 13 ? moons[m + 1].Day : result.End;
      bool holds = false;
      for (const sys_days day : majorDays) holds = holds || (day >= first && day < next);
      if (!holds) leap = m;
    }
  }

  // Numbered on from the month of the solstice; a leap month repeats the number before it.
  int number = WinterMonth;
  for (int m = 0; m < result.Count; ++m) {
    LunarMonth& month = result.Months[m];
    month.Start = moons[m];
    month.Leap = m == leap;
    if (!month.Leap) number = number % 12 + 1;
    month.Number = static_cast<int8_t>(number);
    const sys_days next = m + 1 < result.Count ? moons[m + 1].Day : result.End;
    month.Days = static_cast<int8_t>((next - month.Start.Day).count());
  }

  // A month's lunar year is the civil year of the 正月初一 that begins it; the months before
  // the 正月 of this year belong to the lunar year before.
  int first = 0;
  while (result.Months[first].Number != 1 || result.Months[first].Leap) ++first;
  const int32_t lunarYear = CivilDateOf(result.Months[first].Start.Day).Year;
  for (int m = 0; m < result.Count; ++m) {
    result.Months[m].LunarYear = m < first ? HistoricalYear(AstronomicalYear(lunarYear) - 1) : lunarYear;
  }
  return result;
}

SolsticeYearTerms ComputeSolsticeYearTerms(int32_t year) {
  SolsticeYearTerms result;
  result.Year = year;
  for (int k = 0; k < TermsOfSolsticeYear; ++k) result.Terms[k] = Term(year, k);
  return result;
}

}  // namespace nongli::inline v2
