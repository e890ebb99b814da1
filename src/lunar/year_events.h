// The festivals and solar terms of a civil year, in date order: the lunar festivals of the
// calendar (春节, 元宵节 ... and 除夕, the last day of the lunar year, whatever the length of its
// last month), the Gregorian festivals of its table, and the 24 solar terms with their UTC+8
// civil time (delta-T taken off for every term). Safe on several threads with one LunarCalendar.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lunar/solar_terms.h"
#include "astro/julian_day.h"
#include "lunar/lunar_calendar.h"

namespace nongli {

enum class EventKind { LunarFestival, GregorianFestival, SolarTerm };

struct YearEvent {
  CivilDate Date;
  std::string Name;
  EventKind Kind;
  std::optional<CivilMoment> Time;  // UTC+8 civil time, for solar terms
  int TermIndex = -1;                  // into SolarTermNames, for solar terms
};

// The events of a civil year of the years 1..9999, lunar festivals first on a day, then
// Gregorian ones, then terms.
std::vector<YearEvent> EventsOfYear(int32_t civilYear, LunarCalendar& calendar);

// The lunar festivals alone, in the order a day's cell applies them: name of a lunar day, or "".
std::string LunarFestivalName(const LunarDate& date, const LunarDate& nextDay);

}  // namespace nongli
