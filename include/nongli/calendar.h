// The Chinese lunar calendar of civil dates, computed from the Sun and the Moon.
//
// A LunarCalendar answers for the days -4712-01-01 to 9999-12-31 and keeps what it computes
// for the next question: the lunar months of a year when a date in it is first looked up
// (about 0.1 ms), its solar terms only when they are asked for. Lookups in a kept year take
// nanoseconds. Months run from the UTC+8 civil day of a new moon to the day before the next;
// they are numbered by the major solar terms they hold, and in a year of 13 months between two
// winter solstices the first month without one is leap (GB/T 33661-2017).
//
// Accuracy: the new years and leap months of 1900-2100 agree with the official calendar (Purple
// Mountain Observatory). Far from the present the truncated series and extrapolated delta-T
// may put a new moon within minutes of midnight on the neighbouring day.
// Thread safety: one LunarCalendar may be used from several threads at once: its queries are
// const, and what it keeps for them is locked inside. Share one rather than making one per call.
// A calendar may be moved (a moved-from one may only be assigned to or destroyed), not copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "nongli/date.h"
#include "nongli/error.h"
#include "nongli/export.h"
#include "nongli/lunar_date.h"
#include "nongli/solar_terms.h"

namespace nongli::inline v2 {

class LunarCalendar {
 public:
  // At most `years` years are kept (by default all of them, about 10 MB); one more empties the
  // store first.
  NONGLI_API explicit LunarCalendar(std::size_t years = 14720);
  NONGLI_API ~LunarCalendar();
  NONGLI_API LunarCalendar(LunarCalendar&&) noexcept;
  NONGLI_API LunarCalendar& operator=(LunarCalendar&&) noexcept;
  LunarCalendar(const LunarCalendar&) = delete;
  LunarCalendar& operator=(const LunarCalendar&) = delete;

  // The lunar date of a civil date. InvalidDate for a date that does not exist (2024-02-30),
  // OutOfRange for one outside -4712..9999.
  NONGLI_API Result<LunarDate> DateOf(const CivilDate& date) const;
  // The same for a day count; OutOfRange outside the range.
  NONGLI_API Result<LunarDate> DateOf(sys_days day) const;

  // Computes now what the lookups of these days need, sharing the work among `threads` threads
  // (the caller's included), at most one for each year to compute, and fewer when the system
  // will not start more: for long lists of dates. Days outside the range are passed over.
  NONGLI_API void Prepare(std::span<const sys_days> days, unsigned threads) const;
  // The same for one day, on the calling thread.
  NONGLI_API void Prepare(sys_days day) const;

  // How many years of lunar months have been computed so far.
  NONGLI_API uint64_t YearsComputed() const;

  class Store;  // what the calendar keeps

 private:
  friend Store& StoreOf(const LunarCalendar& calendar);
  std::unique_ptr<Store> store_;
};

// The civil date of a lunar date (its MonthDays is not read). Errors: InvalidMonth (not
// 1..12), InvalidDay (not 1..30), InvalidDate (lunar year 0), NoSuchLeapMonth (Error::LeapMonth
// says which leap month the year has, 0 for none), DayBeyondMonth (day 30 of a month of 29 days;
// Error::MonthDays), OutOfRange (a day outside -4712..9999).
NONGLI_API Result<CivilDate> CivilDateOfLunar(const LunarCalendar& calendar, const LunarDate& lunar);

// A lunar month as the calendar reckons it.
struct LunarMonthInfo {
  int Number = 1;        // 1 (正月) .. 12 (腊月)
  bool Leap = false;
  int Days = 29;         // 29 or 30
  int32_t LunarYear = 1;
  CivilMoment NewMoon;   // that begins it; its date is the month's first day
};

// A solstice year (岁): the lunar months from the one after the month of the winter solstice of
// the year before to the month of the winter solstice of the year, 12 or 13, and the 26 solar
// terms from 大雪 and 冬至 of the year before to 大雪 and 冬至 of the year (term k at 255 + 15 k
// degrees). The solar-term table of a year lists it, row by row: minor term, major term, month.
struct SolsticeYear {
  int32_t Year = 1;  // historical
  std::vector<LunarMonthInfo> Months;
  std::vector<SolarTermEvent> Terms;  // 26
};

// The years -4712..10000, the last for the month that may begin in late December 9999;
// InvalidDate for year 0, OutOfRange for others.
NONGLI_API Result<SolsticeYear> SolsticeYearOf(const LunarCalendar& calendar, int32_t year);

}  // namespace nongli::inline v2
