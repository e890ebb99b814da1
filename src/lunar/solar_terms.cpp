#include "lunar/solar_terms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "astro/civil_time.h"
#include "astro/delta_t.h"
#include "base/day_count.h"
#include "base/julian_day.h"
#include "base/years.h"
#include "lunar/calendar_store.h"

namespace nongli::inline v2 {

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
  if (std::optional<Error> fault = YearFault(year)) return *std::move(fault);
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
  if (std::optional<Error> fault = YearFault(year, FirstCivilYear, LastCivilYear + 1)) return *std::move(fault);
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

}  // namespace nongli::inline v2

namespace nongli::inline v2 {
namespace {

// The unique terms (k = 0..23) of the solstice years from..to, clamped to the years the
// engine's range needs, in time order.
std::vector<SolarTermEvent> TermsOfSolsticeYears(const LunarCalendar& calendar, int32_t from, int32_t to) {
  constexpr int32_t FirstSolsticeYear = FirstCivilYear, LastSolsticeYear = LastCivilYear + 2;
  std::vector<SolarTermEvent> terms;
  for (int32_t year = std::max(from, FirstSolsticeYear); year <= std::min(to, LastSolsticeYear); ++year) {
    const auto all = StoreOf(calendar).Terms(year);
    for (int k = 0; k < 24; ++k) terms.push_back({SolsticeYearTerms::TermAt(k), CivilMomentOf(all->Terms[k])});
  }
  return terms;
}

// The terms of the solstice years within two of the instant's, a year of each name either side.
std::vector<SolarTermEvent> TermsAround(const LunarCalendar& calendar, sys_days day) {
  const int32_t year = AstronomicalYear(CivilDateOf(day).Year);
  return TermsOfSolsticeYears(calendar, year - 2, year + 2);
}

bool Named(const SolarTermEvent& event, std::optional<SolarTerm> term) { return !term || event.Term == *term; }

std::string TermWords(std::optional<SolarTerm> term) {
  return term ? "solar term at " + std::to_string(LongitudeOf(*term)) + " degrees" : std::string("solar term");
}

}  // namespace

std::string InstantText(sys_seconds instant) {
  // Near either end of what sys_seconds holds, its UTC+8 clock and its day in seconds would
  // overflow; such an instant, billions of years away, is named by its count.
  constexpr int64_t NamedSeconds = int64_t{1} << 62;
  const int64_t count = instant.time_since_epoch().count();
  if (count > NamedSeconds || count < -NamedSeconds) return "the instant " + std::to_string(count) + " s from 1970-01-01 UTC";
  const CivilMoment moment{instant};
  const TimeOfDay time = moment.Time();
  char clock[16];
  std::snprintf(clock, sizeof clock, "T%02d:%02d:%02d", time.Hour, time.Minute, time.Second);
  return IsoDateText(moment.Date()) + clock + "+08:00";
}

std::optional<Error> InstantOutsideRange(sys_seconds instant) {
  const sys_seconds first = CivilMoment::FromLocal(std::chrono::local_days{DaysOf({FirstCivilYear, 1, 1}).time_since_epoch()}).Utc();
  const sys_seconds last =
      CivilMoment::FromLocal(std::chrono::local_days{DaysOf({LastCivilYear, 12, 31}).time_since_epoch()} + std::chrono::seconds{86399}).Utc();
  if (instant >= first && instant <= last) return std::nullopt;
  return Error{ErrorCode::OutOfRange, InstantText(instant) + " lies outside the days " + std::to_string(FirstCivilYear) +
                                          "-01-01 to " + std::to_string(LastCivilYear) + "-12-31 (UTC+8)"};
}

Error NoneWithinRange(const std::string& what, sys_seconds instant) {
  return Error{ErrorCode::OutOfRange, "the " + what + " from " + InstantText(instant) + " lies outside the days " +
                                          std::to_string(FirstCivilYear) + "-01-01 to " + std::to_string(LastCivilYear) +
                                          "-12-31 (UTC+8)"};
}

Result<std::optional<SolarTermEvent>> SolarTermOn(const LunarCalendar& calendar, const CivilDate& date) {
  if (std::optional<Error> fault = DateFault(date)) return *std::move(fault);
  const sys_days day = DaysOf(date);
  const int32_t year = AstronomicalYear(date.Year);
  for (const SolarTermEvent& event : TermsOfSolsticeYears(calendar, year - 1, year + 1)) {
    if (event.Time.Day() == day) return std::optional<SolarTermEvent>(event);
  }
  return std::optional<SolarTermEvent>();
}

Result<SolarTermEvent> NextSolarTerm(const LunarCalendar& calendar, sys_seconds after, std::optional<SolarTerm> term) {
  if (auto error = InstantOutsideRange(after)) return *error;
  for (const SolarTermEvent& event : TermsAround(calendar, CivilMoment{after}.Day())) {
    if (event.Time.Utc() <= after || !Named(event, term)) continue;
    if (!InRange(event.Time.Day())) break;
    return event;
  }
  return NoneWithinRange("next " + TermWords(term), after);
}

Result<SolarTermEvent> PreviousSolarTerm(const LunarCalendar& calendar, sys_seconds before, std::optional<SolarTerm> term) {
  if (auto error = InstantOutsideRange(before)) return *error;
  const std::vector<SolarTermEvent> terms = TermsAround(calendar, CivilMoment{before}.Day());
  for (auto event = terms.rbegin(); event != terms.rend(); ++event) {
    if (event->Time.Utc() > before || !Named(*event, term)) continue;
    if (!InRange(event->Time.Day())) break;
    return *event;
  }
  return NoneWithinRange("previous " + TermWords(term), before);
}

}  // namespace nongli::inline v2
