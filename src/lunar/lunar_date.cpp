// The lunar date of a civil date, found in the lunar year table of its civil year.
#include "lunar/lunar_date.h"

#include <cmath>

#include "astro/time.h"
#include "lunar/names.h"
#include "rtl/text.h"

namespace nongli {

LunarDate LastLunarDate;

namespace {

constexpr int WinterMonth = 10;  // LunarMonthNames index of "冬"; 11 is "腊"

// Stem and branch remainders on the astronomical year (1 BC is 0), floored, so that the
// sixty-year cycle runs on without a gap across the change of era.
int CycleIndex(int32_t lunarYear, int period) {
  const int64_t year = lunarYear < 0 ? int64_t{lunarYear} + 1 : int64_t{lunarYear};
  const int64_t r = (year - 3) % period;
  return static_cast<int>(r < 0 ? r + period : r);
}

// The lookup proper, for the civil date of jd already known.
LunarDate LunarDateInCivil(const LunarYearTableRecord& table, long double jd, const LocalDateTime& civil) {
  // The last month whose first day (the Julian Day number of its noon) is not after the date.
  // The search floors in floating point; only the start found is turned into an integer.
  int i = 23;
  long double start = std::floor(table.NewMoonDay[i] + 2451545.0L);
  while (i > 1 && jd < start) {
    --i;
    start = std::floor(table.NewMoonDay[i] + 2451545.0L);
  }

  LunarDate date;
  date.MonthIndex = i;
  date.DayIndex = Floor(jd) - Floor(start);
  // The eleventh and twelfth months, leap or not, that reach into January and February belong
  // to the lunar year begun in the civil year before.
  date.LunarYear = civil.Year;
  if (table.MonthNumber[i + 1] >= WinterMonth && civil.Month < 3) date.LunarYear = civil.Year - 1;
  if (date.LunarYear == 0) date.LunarYear = -1;
  return date;
}

}  // namespace

LunarDate LunarDateIn(const LunarYearTableRecord& table, long double jd) {
  return LunarDateInCivil(table, jd, JulianDayToLocalDate(jd));
}

LunarDate LunarDateOf(long double jd) {
  const LocalDateTime civil = JulianDayToLocalDate(jd);
  if (civil.Year != LunarYearTable.CachedYear) BuildLunarYear(jd);
  LastLunarDate = LunarDateInCivil(LunarYearTable, jd, civil);
  return LastLunarDate;
}

std::string CyclicYearText(int32_t lunarYear) {
  return StemNames()[CycleIndex(lunarYear, 10)] + BranchNames()[CycleIndex(lunarYear, 12)];
}

std::string ZodiacYearText(int32_t lunarYear) {
  return CyclicYearText(lunarYear) + AnimalNames()[CycleIndex(lunarYear, 12)];
}

std::string LunarDateText(const LunarDate& date, const LunarYearTableRecord& table) {
  static const std::string yearMark = Gb("年");
  return CyclicYearText(date.LunarYear) + yearMark + table.MonthName[date.MonthIndex] +
         LunarDayNames()[date.DayIndex];
}

std::string LunarDateText(const LunarDate& date) { return LunarDateText(date, LunarYearTable); }

}  // namespace nongli
