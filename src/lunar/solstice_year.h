// The calendar's year model: the months and solar terms from the winter solstice of one year
// to that of the next, the span (岁) within which the Chinese calendar places its leap month.
//
// The solstice year Y runs from the month after the one that holds the winter solstice of
// Y - 1 (the month of 冬至) to the month that holds the winter solstice of Y: 12 lunar months,
// or 13. A lunar month runs from the UTC+8 civil date of a new moon to the day before the
// next; it is numbered by the major solar terms (multiples of 30 degrees) it holds, the month of
// 冬至 being the eleventh (冬月). When the year has 13 months, the first of them that holds no
// major term is leap and repeats the number of the month before it; a year of 12 months has no
// leap month, even when one of its months holds no major term (2033, whose eleventh month
// holds two).
//
// Every event is computed once, by one rule: each solar term and new moon is one moment
// (Terrestrial Time) with the UTC+8 civil day it falls on, searched from a start that depends
// only on the event, so that every year that holds the same event holds the same moment.
// Values; the functions are pure and safe on any thread.
#pragma once

#include <array>
#include <cstdint>

#include "astro/moment.h"
#include "nongli/date.h"
#include "nongli/solar_terms.h"

namespace nongli::inline v2 {

// A solar term or new moon: its moment and the UTC+8 civil day it falls on.
struct CalendarEvent {
  TtMoment Moment;
  sys_days Day;
};

struct LunarMonth {
  CalendarEvent Start;  // the new moon that begins it, on its first day
  int8_t Number = 1;    // 1 (正月) .. 12 (腊月)
  bool Leap = false;    // named after the month before it
  int8_t Days = 29;     // 29 (小) or 30 (大)
  int32_t LunarYear = 1;  // the civil year (historical) of the 正月初一 that begins its lunar year
};

// What a lunar date needs of a solstice year: its months.
struct SolsticeYearMonths {
  int32_t Year = 0;  // astronomical: the year of the winter solstice that ends it
  int Count = 12;    // 12 or 13
  std::array<LunarMonth, 13> Months{};
  sys_days End;  // the day after its last month: the first day of the next year's first month
  int Leap() const;  // the index of the leap month, or -1

  // The index of the month holding the day, -1 when the day lies outside the year.
  int MonthHolding(sys_days day) const;
};

// The 26 solar terms of a solstice year Y, in order from 大雪 (k = 0) and 冬至 (k = 1) of Y - 1
// to 大雪 (24) and 冬至 (25) of Y. Terms 24 and 25 are terms 0 and 1 of the next year, the same
// moments. A term is known by its SolarTerm alone, the Sun's longitude in steps of 15 degrees
// from 春分: k only orders the moments within the year.
inline constexpr int TermsOfSolsticeYear = 26;
inline constexpr SolarTerm FirstTermOfSolsticeYear = SolarTerm::DaXue;
struct SolsticeYearTerms {
  int32_t Year = 0;
  std::array<CalendarEvent, TermsOfSolsticeYear> Terms{};

  // The solar term of Terms[k]: the one at 15 degrees past the term before it.
  static constexpr SolarTerm TermAt(int k) {
    return static_cast<SolarTerm>((static_cast<int>(FirstTermOfSolsticeYear) + k) % 24);
  }
};

// The solstice year whose months most likely hold the day; the true one is at most one off.
int32_t SolsticeYearNear(sys_days day);

// 2 searches for the two solstices and 14 for new moons, 11 more for the major terms between
// them when the year has 13 months.
SolsticeYearMonths ComputeSolsticeYearMonths(int32_t year);

// 26 searches.
SolsticeYearTerms ComputeSolsticeYearTerms(int32_t year);

}  // namespace nongli::inline v2
