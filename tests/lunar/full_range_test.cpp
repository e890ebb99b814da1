// Every 10th day from -4712-01-01 to 9999-12-31 (historical years, the Julian calendar before
// 1582-10-15): the lookup stays in range in every civil year the date picker can reach and
// beyond, which the sanitizer build checks for undefined behaviour and stray reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/julian_day.h"
#include "base/encoding.h"
#include "lunar/lunar_calendar.h"
#include "lunar/lunar_date.h"

namespace nongli {
namespace {

TEST(FullRange, EveryTenthDayFrom4713BcTo9999) {
  const auto started = std::chrono::steady_clock::now();
  const long double first = CalendarToJulianDay(-4712, 1, 1), last = CalendarToJulianDay(9999, 12, 31);
  constexpr int Chunk = 100;  // years of tables prepared at a time

  LunarCalendar calendar;
  TextConverter toGb(TextEncoding::Utf8, TextEncoding::Gb2312);
  int preparedLast = FirstCivilYear - 1;
  long lookups = 0;
  for (long step = 0;; ++step) {
    const long double jd = first + 10.0L * step;
    if (jd > last) break;
    const LocalDateTime civil = JulianDayToLocalDate(jd);
    if (civil.Year > preparedLast) {
      std::vector<int32_t> years;
      for (int32_t y = civil.Year; y < civil.Year + Chunk && y <= LastCivilYear; ++y)
        if (y != 0) years.push_back(y);
      calendar.Prepare(years, 2);
      preparedLast = years.back();
    }
    const CivilDate date{civil.Year, civil.Month, civil.Day};
    const std::string where = IsoDateText(date);
    ASSERT_TRUE(IsValidCivilDate(date)) << where;

    const LunarDate lunar = calendar.DateOf(date);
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
  EXPECT_EQ(lookups, static_cast<long>((last - first) / 10) + 1);
  std::printf("%ld lookups, %llu year tables in %.1f s\n", lookups,
              static_cast<unsigned long long>(calendar.TablesComputed()),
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
  for (int32_t y = FirstCivilYear; y <= LastCivilYear; y += Every) {
    if (y != 0) years.push_back(y);
  }
  LunarCalendar calendar;
  calendar.Prepare(years, 2);
  long newYears = 0, monthStarts = 0;
  for (const int32_t year : years) {
    for (const LunarMonthEntry& month : calendar.Months(year)->Months) {
      const int32_t firstDay = JulianDayNumber(month.FirstDay);
      const CivilDate date = CivilDateOfDayNumber(firstDay);
      // Each month start once, through the table of its own civil year.
      if (date.Year != year || !IsValidCivilDate(CivilDateOfDayNumber(firstDay - 1))) continue;
      const LunarDate lunar = calendar.DateOf(date);
      const LunarDate dayBefore = calendar.DateOf(CivilDateOfDayNumber(firstDay - 1));
      ASSERT_EQ(lunar.Day, 1) << IsoDateText(date);
      const std::string where = IsoDateText(date) + " " + LunarDateText(lunar) + " after " + LunarDateText(dayBefore);
      if (lunar.Month == 1 && !lunar.Leap) {
        ASSERT_EQ(lunar.Year, year) << where;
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
