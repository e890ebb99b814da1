// The lunar months around one civil year: 24 major solar terms from the summer solstice of the
// year before, the 24 new moons after it, the months they begin with their numbers and the
// leap month. A table is a plain value, safe to read from any number of threads.
#pragma once

#include <array>
#include <cstdint>

#include "astro/julian_day.h"
#include "astro/local_day.h"
#include "astro/moment.h"
#include "lunar/lunar_date.h"

namespace nongli {

struct LunarMonthEntry {
  LocalDay FirstDay;       // the civil date of its new moon
  int8_t Number = 0;       // 1 (正月) .. 12 (腊月)
  bool Leap = false;
  int8_t YearOffset = 0;   // its lunar year minus the table's civil year, in astronomical numbering
};

// What a lookup needs of a year table: its months. Small (under 200 bytes), so that a cache
// can keep every civil year.
struct LunarYearMonths {
  int32_t CivilYear = 0;
  std::array<LunarMonthEntry, 24> Months{};
};

struct LunarYearTable {
  int32_t CivilYear = 0;  // historical numbering
  // Major term i: the Sun's apparent longitude reaches 90 + 30 i degrees; term 6 is the winter
  // solstice of the year before, term 18 that of the year.
  std::array<TtMoment, 24> MajorTerms{};
  std::array<LocalDay, 24> MajorTermDays{};
  // Month k begins on the civil date of new moon k and ends the day before new moon k + 1.
  std::array<TtMoment, 24> NewMoons{};
  std::array<LunarMonthEntry, 24> Months{};
  int LeapIndex = -1;  // the month named leap, or -1
};

// The table of a civil year: 48 searches for solar terms and new moons, more only when a month
// outside the span between the two winter solstices lacks a major term. Any thread.
LunarYearTable ComputeLunarYearTable(int32_t civilYear);

// The lunar date of a civil date of the table's civil year. Raises std::out_of_range for a
// date the table does not cover.
LunarDate LunarDateIn(const LunarYearMonths& year, const CivilDate& date);
inline LunarDate LunarDateIn(const LunarYearTable& table, const CivilDate& date) {
  return LunarDateIn(LunarYearMonths{table.CivilYear, table.Months}, date);
}

}  // namespace nongli
