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

}  // namespace
}  // namespace nongli
