// Every 10th day from -4712-01-01 to 9999-12-31 (historical years, the Julian calendar before
// 1582-10-15): the lookup stays in range in every civil year the date picker can reach and
// beyond, which the sanitizer build checks for undefined behaviour and stray reads.
#include <gtest/gtest.h>

#include "lunar/calendar_store.h"
#include "printers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <nongli/date.h>
#include "view/encoding.h"
#include "base/years.h"
#include <nongli/calendar.h>
#include <nongli/lunar_date.h>
#include <nongli/names.h>

namespace nongli {
namespace {

TEST(FullRange, EveryTenthDayFrom4713BcTo9999) {
  const auto started = std::chrono::steady_clock::now();
  const sys_days first = ToDays({-4712, 1, 1}).value(), last = ToDays({9999, 12, 31}).value();
  constexpr int Chunk = 100;  // years prepared at a time

  LunarCalendar calendar;
  TextConverter toGb(TextEncoding::Utf8, TextEncoding::Gb2312);
  int32_t preparedLast = SolsticeYearNear(first) - 1;
  long lookups = 0;
  for (sys_days day = first; day <= last; day += std::chrono::days{10}) {
    const int32_t near = SolsticeYearNear(day);
    if (near > preparedLast) {
      std::vector<int32_t> years;
      for (int32_t y = near; y < near + Chunk; ++y) years.push_back(y);
      StoreOf(calendar).Prepare(years, 2);
      preparedLast = years.back();
    }
    const CivilDate civil = CivilDateOf(day);
    const std::string where = IsoDateText(civil);
    ASSERT_TRUE(civil.ok()) << where;

    const LunarDate lunar = calendar.DateOf(civil).value();
    ASSERT_TRUE(lunar.Month >= 1 && lunar.Month <= 12) << where;
    ASSERT_TRUE(lunar.MonthDays == 29 || lunar.MonthDays == 30) << where;
    ASSERT_TRUE(lunar.Day >= 1 && lunar.Day <= lunar.MonthDays) << where;
    ASSERT_NE(lunar.Year, 0) << where;
    const int previousYear = civil.Year == 1 ? -1 : civil.Year - 1;
    ASSERT_TRUE(lunar.Year == civil.Year || lunar.Year == previousYear) << where << " " << lunar.Year;
    // Cyclic year, 年, the month with or without 闰, the day: two GB2312 bytes a character.
    const std::string text = LunarDateText(lunar);
    ASSERT_EQ(toGb.Convert(text).size(), 4u + 2 + (lunar.Leap ? 6 : 4) + (lunar.Day == 20 ? 2 : 4)) << where << " " << text;
    ++lookups;
  }
  EXPECT_EQ(lookups, (last - first).count() / 10 + 1);
  std::printf("%ld lookups, %llu solstice years in %.1f s\n", lookups,
              static_cast<unsigned long long>(calendar.YearsComputed()),
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

// A lunar year begins on 正月初一, and its number is the civil year in which that day falls: the
// cyclic year of the days changes at the first day of every 正月 and at no other month's start,
// all the way back to 4713 BC, when the Julian calendar has drifted so far that 正月初一 falls in
// March. (A month's days share its year, so month starts are where to look.)
TEST(FullRange, LunarYearChangesOnTheFirstDayOfTheFirstMonthOnly) {
#ifdef NONGLI_SANITIZED
  constexpr int Every = 11;  // the sanitized build looks at a sample of the years
#else
  constexpr int Every = 1;
#endif
  std::vector<int32_t> years;
  for (int32_t y = AstronomicalYear(FirstCivilYear); y <= LastCivilYear; y += Every) years.push_back(y);
  LunarCalendar calendar;
  StoreOf(calendar).Prepare(years, 2);
  const sys_days first = ToDays({FirstCivilYear, 1, 1}).value(), last = ToDays({LastCivilYear, 12, 31}).value();
  long newYears = 0, monthStarts = 0;
  for (const int32_t year : years) {
    const auto months = StoreOf(calendar).Months(year);
    for (int m = 0; m < months->Count; ++m) {
      const sys_days firstDay = months->Months[m].Start.Day;
      if (firstDay - std::chrono::days{1} < first || firstDay > last) continue;
      const CivilDate date = CivilDateOf(firstDay);
      const LunarDate lunar = calendar.DateOf(firstDay).value();
      const LunarDate dayBefore = calendar.DateOf(firstDay - std::chrono::days{1}).value();
      ASSERT_EQ(lunar.Day, 1) << IsoDateText(date);
      const std::string where = IsoDateText(date) + " " + LunarDateText(lunar) + " after " + LunarDateText(dayBefore);
      if (lunar.Month == 1 && !lunar.Leap) {
        ASSERT_EQ(lunar.Year, date.Year) << where;
        ASSERT_EQ(lunar.Year, dayBefore.Year == -1 ? 1 : dayBefore.Year + 1) << where;
        ++newYears;
      } else {
        ASSERT_EQ(lunar.Year, dayBefore.Year) << where;
      }
      ++monthStarts;
    }
  }
  EXPECT_GT(newYears, static_cast<long>(years.size()) * 9 / 10);
  EXPECT_GT(monthStarts, newYears * 12);
}

}  // namespace
}  // namespace nongli
