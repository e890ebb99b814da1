// Counting workdays and stepping over them: whole years at a time, each counted from its
// weekdays and the arranged days in it, then weeks, then days, so that no answer walks more
// than a year day by day.
#include <algorithm>
#include <cstdint>

#include "base/day_count.h"
#include "holidays/calendar_data.h"
#include "holidays/day_range.h"
#include "holidays/statutory.h"
#include "nongli/holidays.h"

namespace nongli::inline v2 {
namespace {

using std::chrono::days;

bool IsWeekend(sys_days day) {
  const std::chrono::weekday weekday{day};
  return weekday == std::chrono::Saturday || weekday == std::chrono::Sunday;
}

// Weekdays (Monday to Friday) among the days [first, last).
int64_t WeekdaysBetween(sys_days first, sys_days last) {
  if (last <= first) return 0;
  const int64_t total = (last - first).count();
  int64_t weekdays = total / 7 * 5;
  for (sys_days day = first + days{total / 7 * 7}; day < last; day += days{1}) weekdays += !IsWeekend(day);
  return weekdays;
}

// The day of a year at the edge that a walk in `direction` (+1 or -1) meets: its last or first.
sys_days EdgeOfYear(int32_t year, int direction) { return DaysOf(direction > 0 ? CivilDate{year, 12, 31} : CivilDate{year, 1, 1}); }

}  // namespace

bool HolidayCalendar::Arranged(sys_days date) const {
  const auto day = std::lower_bound(data_->Days.begin(), data_->Days.end(), date, [](const Data::Day& a, sys_days b) { return a.Date < b; });
  return day != data_->Days.end() && day->Date == date;
}

int64_t HolidayCalendar::WorkdaysIn(sys_days first, sys_days last) const {
  if (last < first) return 0;
  int64_t workdays = WeekdaysBetween(first, last + days{1});
  // The arranged days in the span change the count: a day off on a weekday takes one away, a
  // make-up workday (a weekend day) adds one.
  auto day = std::lower_bound(data_->Days.begin(), data_->Days.end(), first, [](const Data::Day& a, sys_days b) { return a.Date < b; });
  for (; day != data_->Days.end() && day->Date <= last; ++day) {
    const bool usual = !IsWeekend(day->Date), now = day->Kind == DayKind::MakeUpWorkday;
    workdays += int64_t{now} - int64_t{usual};
  }
  // The statutory days off of the years in the span without a notice, on weekdays: a day a
  // notice arranges (a December day of the next year's) keeps the notice's word.
  if (data_->Statutory != nullptr) {
    const int32_t firstYear = std::max(CivilDateOf(first).Year, FirstStatutoryYear), lastYear = CivilDateOf(last).Year;
    for (int32_t year = firstYear; year <= lastYear; ++year) {
      if (!ComputesStatutoryDays(year)) continue;
      for (const ArrangedDay& statutory : data_->Statutory->Of(year)) {
        const sys_days date = DaysOf(statutory.Date);
        if (date < first || date > last || IsWeekend(date) || Arranged(date)) continue;
        --workdays;
      }
    }
  }
  return workdays;
}

Result<WorkdayCount> HolidayCalendar::CountWorkdays(const CivilDate& from, const CivilDate& to) const {
  const Result<sys_days> first = DayInRange(from), last = DayInRange(to);
  if (!first) return first.error();
  if (!last) return last.error();
  WorkdayCount count;
  if (*last < *first) return count;
  count.Workdays = WorkdaysIn(*first, *last);
  for (int32_t year = from.Year; year <= to.Year; ++year) {
    if (year != 0 && !Knows(year)) count.UnknownYears.push_back(year);
  }
  return count;
}

Result<WorkdayStep> HolidayCalendar::AddWorkdays(const CivilDate& from, int64_t n) const {
  const Result<sys_days> start = DayInRange(from);
  if (!start) return start.error();
  const auto outside = [&] {
    return OutsideTheYears((n > 0 ? "+" : "") + std::to_string(n) + " workdays from " + IsoDateText(from) + " lie");
  };
  // The count of workdays to pass, without negating n (-INT64_MIN does not exist). No span of
  // the range holds more workdays than it has days.
  const uint64_t size = n < 0 ? uint64_t{0} - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  if (size > static_cast<uint64_t>((LastDayInRange - FirstDayInRange).count())) return outside();
  auto left = static_cast<int64_t>(size);
  const int direction = n < 0 ? -1 : 1;
  const sys_days edge = direction > 0 ? LastDayInRange : FirstDayInRange;
  // The workdays among the `count` days next to `day` in the direction of the walk.
  const auto workdaysNext = [&](sys_days day, int64_t count) {
    return direction > 0 ? WorkdaysIn(day + days{1}, day + days{count}) : WorkdaysIn(day - days{count}, day - days{1});
  };
  sys_days day = *start;
  if (left > 0) {
    // Whole years, to the year of the workday sought.
    for (;;) {
      if (day == edge) return outside();
      const sys_days yearEdge = EdgeOfYear(CivilDateOf(day + days{direction}).Year, direction);
      const int64_t span = direction * (yearEdge - day).count();
      const int64_t workdays = workdaysNext(day, span);
      if (workdays >= left) break;
      left -= workdays;
      day = yearEdge;
    }
    // Whole weeks, then days, within that year.
    for (int64_t workdays; (workdays = workdaysNext(day, 7)) < left; day += days{7 * direction}) left -= workdays;
    for (; left > 0; day += days{direction}) left -= workdaysNext(day, 1);
  }
  WorkdayStep step;
  step.Date = CivilDateOf(day);
  const int32_t low = std::min(from.Year, step.Date.Year), high = std::max(from.Year, step.Date.Year);
  for (int32_t year = low; year <= high; ++year) {
    if (year != 0 && !Knows(year)) step.UnknownYears.push_back(year);
  }
  return step;
}

}  // namespace nongli::inline v2
