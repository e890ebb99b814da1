// The statutory days off of mainland China: the days each version of the 全国年节及纪念日放假办法
// gives all citizens (全体公民放假的节日), for a year whose notice is not published. The notice
// of a year may move days around them (调休) and add the weekends it joins; those wait for it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "nongli/calendar.h"
#include "nongli/holidays.h"

namespace nongli::inline v2 {

// The version of the law in force on the first day of a year's holidays that it governs; none
// before FirstStatutoryYear. A version governs the days from its date in force: 1999 takes its
// 国庆节 from the revision of 1999-09-18 and the rest of the year from the law of 1949.
std::optional<HolidayLaw> LawOfYear(int32_t year);

// The statutory days off of a year, in date order, each of kind StatutoryDayOff; a day two
// holidays share (中秋节 on 1 October) is one item of both, in the law's order. Empty before
// FirstStatutoryYear. Pure; reads and fills `calendar`.
std::vector<ArrangedDay> StatutoryDaysOf(const LunarCalendar& calendar, int32_t year);

// The statutory days of the years asked for, computed once each and kept. May be shared
// between threads: a year kept is read without a lock (one atomic load), a year computed under
// one. Holds a lunar calendar of a few years: the years are asked for in runs.
class HolidayCalendar::StatutoryYears {
 public:
  StatutoryYears();
  ~StatutoryYears();
  // The days of a year from FirstStatutoryYear to LastCivilYear, by date.
  const std::vector<ArrangedDay>& Of(int32_t year);

 private:
  static constexpr std::size_t Years = LastCivilYear - FirstStatutoryYear + 1;
  std::unique_ptr<std::atomic<const std::vector<ArrangedDay>*>[]> kept_;  // by year, null until computed
  std::mutex mutex_;                                                       // for computing a year
  LunarCalendar calendar_;
};

}  // namespace nongli::inline v2
