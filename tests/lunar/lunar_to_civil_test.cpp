// Lunar dates back to civil dates: the days they fall on, the round trip over the whole range,
// the faults of lunar dates that name no day, and anniversaries with the moved-day rules.
#include "lunar/lunar_to_civil.h"

#include <gtest/gtest.h>

#include <vector>

#include "lunar/anniversary.h"
#include "lunar/lunar_calendar.h"

namespace nongli {
namespace {

TEST(CivilDateOfLunar, NamedDays) {
  const struct {
    LunarDay Lunar;
    CivilDate Civil;
  } cases[] = {
      {{2025, 8, false, 15}, {2025, 10, 6}},   // 中秋
      {{2023, 2, true, 1}, {2023, 3, 22}},     // 闰二月初一
      {{2033, 11, true, 1}, {2033, 12, 22}},   // 闰冬月初一
      {{2024, 12, false, 29}, {2025, 1, 28}},  // 除夕 of a twelfth month of 29 days
      {{2023, 12, false, 30}, {2024, 2, 9}},   // and of one of 30
      {{2024, 1, false, 1}, {2024, 2, 10}},
      {{-1182, 1, false, 1}, {-1182, 3, 2}},   // 正月初一 in March, long ago
  };
  LunarCalendar calendar;
  for (const auto& c : cases) {
    const CivilOfLunar found = CivilDateOfLunar(calendar, c.Lunar);
    EXPECT_EQ(found.Fault, LunarDayFault::None) << IsoDateText(c.Civil);
    EXPECT_EQ(found.Date, c.Civil) << IsoDateText(found.Date);
  }
}

TEST(CivilDateOfLunar, DaysThatDoNotExist) {
  LunarCalendar calendar;
  const CivilOfLunar thirtieth = CivilDateOfLunar(calendar, {2024, 12, false, 30});
  EXPECT_EQ(thirtieth.Fault, LunarDayFault::DayBeyondMonth);
  EXPECT_EQ(thirtieth.MonthDays, 29);
  const CivilOfLunar noLeap = CivilDateOfLunar(calendar, {2024, 6, true, 1});
  EXPECT_EQ(noLeap.Fault, LunarDayFault::NoSuchLeapMonth);
  EXPECT_EQ(noLeap.LeapMonth, 0);
  const CivilOfLunar otherLeap = CivilDateOfLunar(calendar, {2025, 4, true, 1});
  EXPECT_EQ(otherLeap.Fault, LunarDayFault::NoSuchLeapMonth);
  EXPECT_EQ(otherLeap.LeapMonth, 6);
  EXPECT_EQ(CivilDateOfLunar(calendar, {2024, 13, false, 1}).Fault, LunarDayFault::MonthOutOfRange);
  EXPECT_EQ(CivilDateOfLunar(calendar, {2024, 1, false, 31}).Fault, LunarDayFault::DayOutOfRange);
  // The last lunar year's last months reach past 9999-12-31.
  EXPECT_EQ(CivilDateOfLunar(calendar, {9999, 12, false, 1}).Date, (CivilDate{9999, 12, 30}));
  EXPECT_EQ(CivilDateOfLunar(calendar, {9999, 12, false, 15}).Fault, LunarDayFault::OutOfRange);
  EXPECT_EQ(CivilDateOfLunar(calendar, {10000, 1, false, 1}).Fault, LunarDayFault::OutOfRange);
}

// Civil date -> lunar date -> civil date gives the same day: every day of 1900-2100 and every
// 10th day of the whole range (a sample of the years in the sanitized build).
TEST(CivilDateOfLunar, RoundTripOverTheRange) {
#ifdef NONGLI_SANITIZED
  constexpr int YearStep = 13;
#else
  constexpr int YearStep = 1;
#endif
  LunarCalendar calendar;
  std::vector<int32_t> years;
  for (int32_t y = FirstCivilYear - 1; y <= LastCivilYear; y += YearStep) {
    if (y != 0) years.push_back(y);
  }
  calendar.Prepare(years, 2);
  const auto roundTrip = [&](int32_t dayNumber) {
    const CivilDate date = CivilDateOfDayNumber(dayNumber);
    const LunarDate lunar = calendar.DateOf(date);
    const CivilOfLunar back = CivilDateOfLunar(calendar, {lunar.Year, lunar.Month, lunar.Leap, lunar.Day});
    ASSERT_EQ(back.Fault, LunarDayFault::None) << IsoDateText(date);
    ASSERT_EQ(back.Date, date) << IsoDateText(date) << " " << LunarDateText(lunar);
  };
  for (int32_t day = JulianDayNumber({1900, 1, 1}); day <= JulianDayNumber({2100, 12, 31}); ++day) roundTrip(day);
  for (int32_t day = JulianDayNumber({-4712, 1, 1}); day <= JulianDayNumber({9999, 12, 31}); day += 10) {
    if ((CivilDateOfDayNumber(day).Year - FirstCivilYear) % YearStep != 0) continue;
    roundTrip(day);
  }
}

TEST(Anniversary, ThirtiethOfAShortMonthFallsOnTheTwentyNinth) {
  LunarCalendar calendar;
  const std::vector<Anniversary> days = NextAnniversaries(calendar, 12, false, 30, {2024, 1, 1}, 3);
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].Date, (CivilDate{2024, 2, 9}));
  EXPECT_FALSE(days[0].DayMoved);
  EXPECT_EQ(days[1].Date, (CivilDate{2025, 1, 28}));
  EXPECT_TRUE(days[1].DayMoved);
  EXPECT_EQ(days[1].Lunar.Day, 29);
  EXPECT_EQ(days[2].Date, (CivilDate{2026, 2, 16}));
}

TEST(Anniversary, LeapMonthDayInTheOrdinaryMonthOfYearsWithoutIt) {
  LunarCalendar calendar;
  const std::vector<Anniversary> days = NextAnniversaries(calendar, 4, true, 10, {2020, 1, 1}, 3);
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].Date, (CivilDate{2020, 6, 1}));  // 2020 has a leap fourth month
  EXPECT_FALSE(days[0].MonthMoved);
  EXPECT_TRUE(days[0].Lunar.Leap);
  EXPECT_EQ(days[1].Date, (CivilDate{2021, 5, 21}));
  EXPECT_TRUE(days[1].MonthMoved);
  EXPECT_FALSE(days[1].Lunar.Leap);
  // From a day just after one, the next comes a year later; on the day itself, that day.
  EXPECT_EQ(NextAnniversaries(calendar, 8, false, 15, {2025, 10, 6}, 1).front().Date, (CivilDate{2025, 10, 6}));
  EXPECT_EQ(NextAnniversaries(calendar, 8, false, 15, {2025, 10, 7}, 1).front().Date, (CivilDate{2026, 9, 25}));
  // The range ends the list.
  EXPECT_LT(NextAnniversaries(calendar, 8, false, 15, {9998, 1, 1}, 5).size(), 5u);
}

}  // namespace
}  // namespace nongli
