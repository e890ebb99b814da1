#include "lunar/solar_terms.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/civil_time.h"
#include "astro/delta_t.h"
#include "base/julian_day.h"
#include "base/years.h"
#include "lunar/calendar_store.h"

namespace nongli {
namespace {

Error YearOutOfRange(int32_t year) {
  return Error{ErrorCode::OutOfRange, "year " + std::to_string(year) + " lies outside the years " +
                                          std::to_string(FirstCivilYear) + " to " + std::to_string(LastCivilYear)};
}

bool InCivilRange(int32_t year) { return year >= FirstCivilYear && year <= LastCivilYear && year != 0; }

}  // namespace

CivilMoment CivilMomentOf(const CalendarEvent& event) {
  const double jd = static_cast<double>(event.Moment.Days + J2000JulianDay + CivilZoneDays);
  const double civil = jd - DeltaTDays(jd - 2451545.0);
  // Seconds from the midnight that began Julian Day number 0, rounded, kept on the day.
  const int64_t dayStart = int64_t{JulianDayNumber(event.Day)} * 86400;
  const int64_t seconds = static_cast<int64_t>(std::floor((civil + 0.5) * 86400 + 0.5));
  const int64_t second = std::clamp<int64_t>(seconds - dayStart, 0, 86399);
  return CivilMoment::FromLocal(std::chrono::local_days{event.Day.time_since_epoch()} + std::chrono::seconds{second});
}

Result<std::vector<SolarTermEvent>> SolarTermsOfYear(const LunarCalendar& calendar, int32_t year) {
  if (!InCivilRange(year)) return YearOutOfRange(year);
  // Each solstice year holds its terms 0..23 (大雪 of the year before to 小雪); a civil year's
  // lie in its own and the next, and, where the Julian calendar has drifted, the one before.
  std::vector<SolarTermEvent> terms;
  const int32_t astronomical = AstronomicalYear(year);
  for (int32_t solsticeYear = astronomical - 1; solsticeYear <= astronomical + 1; ++solsticeYear) {
    const auto all = StoreOf(calendar).Terms(solsticeYear);
    for (int k = 0; k < 24; ++k) {
      if (CivilDateOf(all->Terms[k].Day).Year != year) continue;
      terms.push_back({SolsticeYearTerms::TermAt(k), CivilMomentOf(all->Terms[k])});
    }
  }
  return terms;
}

Result<SolsticeYear> SolsticeYearOf(const LunarCalendar& calendar, int32_t year) {
  // The year after the last holds the months that begin in the last days of the range.
  if (!InCivilRange(year) && year != LastCivilYear + 1) return YearOutOfRange(year);
  const int32_t solsticeYear = AstronomicalYear(year);
  const auto months = StoreOf(calendar).Months(solsticeYear);
  const auto terms = StoreOf(calendar).Terms(solsticeYear);
  SolsticeYear result;
  result.Year = year;
  for (int m = 0; m < months->Count; ++m) {
    const LunarMonth& month = months->Months[m];
    result.Months.push_back({month.Number, month.Leap, month.Days, month.LunarYear, CivilMomentOf(month.Start)});
  }
  for (int k = 0; k < TermsOfSolsticeYear; ++k) {
    result.Terms.push_back({SolsticeYearTerms::TermAt(k), CivilMomentOf(terms->Terms[k])});
  }
  return result;
}

}  // namespace nongli
