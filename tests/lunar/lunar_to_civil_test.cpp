// Lunar dates back to civil dates: the days they fall on, the round trip over the whole range,
// the faults of lunar dates that name no day, and anniversaries with the moved-day rules.
#include <nongli/calendar.h>

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <utility>

#include "printers.h"

#include "lunar/calendar_store.h"

#include <vector>

#include "base/years.h"

#include <nongli/anniversary.h>
#include <nongli/calendar.h>

namespace nongli {
namespace {

TEST(CivilDateOfLunar, NamedDays) {
  const struct {
    LunarDate Lunar;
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
    const Result<CivilDate> found = CivilDateOfLunar(calendar, c.Lunar);
    ASSERT_TRUE(found.ok()) << IsoDateText(c.Civil) << ": " << found.error().Message;
    EXPECT_EQ(*found, c.Civil) << IsoDateText(*found);
  }
}

// The error names the fault, and what the year has instead.
TEST(CivilDateOfLunar, DaysThatDoNotExist) {
  LunarCalendar calendar;
  const auto error = [&](const LunarDate& lunar) {
    const Result<CivilDate> found = CivilDateOfLunar(calendar, lunar);
    EXPECT_FALSE(found.ok()) << lunar.Year << "-" << lunar.Month << "-" << lunar.Day;
    return found.ok() ? Error{} : found.error();
  };
  const Error thirtieth = error({2024, 12, false, 30});
  EXPECT_EQ(thirtieth.Code, ErrorCode::DayBeyondMonth);
  EXPECT_EQ(thirtieth.MonthDays, 29);
  const Error noLeap = error({2024, 6, true, 1});
  EXPECT_EQ(noLeap.Code, ErrorCode::NoSuchLeapMonth);
  EXPECT_EQ(noLeap.LeapMonth, 0);
  const Error otherLeap = error({2025, 4, true, 1});
  EXPECT_EQ(otherLeap.Code, ErrorCode::NoSuchLeapMonth);
  EXPECT_EQ(otherLeap.LeapMonth, 6);
  EXPECT_EQ(error({2024, 13, false, 1}).Code, ErrorCode::InvalidMonth);
  EXPECT_EQ(error({2024, 1, false, 31}).Code, ErrorCode::InvalidDay);
  EXPECT_EQ(error({0, 1, false, 1}).Code, ErrorCode::InvalidDate);  // no lunar year 0
  // The last lunar year's last months reach past 9999-12-31.
  EXPECT_EQ(CivilDateOfLunar(calendar, {9999, 12, false, 1}).value(), (CivilDate{9999, 12, 30}));
  EXPECT_EQ(error({9999, 12, false, 15}).Code, ErrorCode::OutOfRange);
  EXPECT_EQ(error({10000, 1, false, 1}).Code, ErrorCode::OutOfRange);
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
  for (int32_t y = AstronomicalYear(FirstCivilYear); y <= LastCivilYear + 1; y += YearStep) years.push_back(y);
  StoreOf(calendar).Prepare(years, 2);
  const auto roundTrip = [&](sys_days day) {
    const CivilDate date = CivilDateOf(day);
    const LunarDate lunar = calendar.DateOf(day).value();
    const Result<CivilDate> back = CivilDateOfLunar(calendar, lunar);
    ASSERT_TRUE(back.ok()) << IsoDateText(date) << ": " << back.error().Message;
    ASSERT_EQ(*back, date) << IsoDateText(date) << " " << LunarDateText(lunar);
  };
  using std::chrono::days;
  for (sys_days day = ToDays({1900, 1, 1}).value(); day <= ToDays({2100, 12, 31}).value(); day += days{1}) roundTrip(day);
  for (sys_days day = ToDays({-4712, 1, 1}).value(); day <= ToDays({9999, 12, 31}).value(); day += days{10}) {
    if ((CivilDateOf(day).Year - FirstCivilYear) % YearStep != 0) continue;
    roundTrip(day);
  }
}

TEST(Anniversary, ThirtiethOfAShortMonthFallsOnTheTwentyNinth) {
  LunarCalendar calendar;
  const std::vector<Anniversary> days = NextAnniversaries(calendar, {12, false, 30}, {2024, 1, 1}, 3).value();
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
  const std::vector<Anniversary> days = NextAnniversaries(calendar, {4, true, 10}, {2020, 1, 1}, 3).value();
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].Date, (CivilDate{2020, 6, 1}));  // 2020 has a leap fourth month
  EXPECT_FALSE(days[0].MonthMoved);
  EXPECT_TRUE(days[0].Lunar.Leap);
  EXPECT_EQ(days[1].Date, (CivilDate{2021, 5, 21}));
  EXPECT_TRUE(days[1].MonthMoved);
  EXPECT_FALSE(days[1].Lunar.Leap);
  // From a day just after one, the next comes a year later; on the day itself, that day.
  EXPECT_EQ(NextAnniversaries(calendar, {8, false, 15}, {2025, 10, 6}, 1).value().front().Date, (CivilDate{2025, 10, 6}));
  EXPECT_EQ(NextAnniversaries(calendar, {8, false, 15}, {2025, 10, 7}, 1).value().front().Date, (CivilDate{2026, 9, 25}));
  // The range ends the list.
  EXPECT_LT(NextAnniversaries(calendar, {8, false, 15}, {9998, 1, 1}, 5).value().size(), 5u);
}

// A 三十 of a leap month, in a year that has neither that leap month nor a thirtieth in the
// ordinary month of that number: both moves at once, to 廿九 of the ordinary month. 2001 has a
// leap fourth month (辛巳年闰四月, of 29 days); 2000 has none, and its fourth month has 29 days.
TEST(Anniversary, ThirtiethOfALeapMonthInAYearWithoutItAndWithAShortMonth) {
  LunarCalendar calendar;
  const Result<Anniversary> both = AnniversaryInYear(calendar, 2000, {4, true, 30});
  ASSERT_TRUE(both.has_value());
  EXPECT_EQ(both->Date, (CivilDate{2000, 6, 1}));
  EXPECT_EQ(both->Lunar, (LunarDate{2000, 4, false, 29, 29}));
  EXPECT_TRUE(both->MonthMoved);
  EXPECT_TRUE(both->DayMoved);
  // The same day in the year of the leap month, and in one whose ordinary month has 30 days.
  const Result<Anniversary> leapYear = AnniversaryInYear(calendar, 2001, {4, true, 30});
  ASSERT_TRUE(leapYear.has_value());
  EXPECT_EQ(leapYear->Lunar, (LunarDate{2001, 4, true, 29, 29}));
  EXPECT_FALSE(leapYear->MonthMoved);
  EXPECT_TRUE(leapYear->DayMoved);
  const Result<Anniversary> longMonth = AnniversaryInYear(calendar, 2002, {4, true, 30});
  ASSERT_TRUE(longMonth.has_value());
  EXPECT_EQ(longMonth->Lunar, (LunarDate{2002, 4, false, 30, 30}));
  EXPECT_TRUE(longMonth->MonthMoved);
  EXPECT_FALSE(longMonth->DayMoved);
  // Every year has the day, however many moves it takes.
  const std::vector<Anniversary> days = NextAnniversaries(calendar, {4, true, 30}, {2000, 1, 1}, 30).value();
  ASSERT_EQ(days.size(), 30u);
  for (std::size_t i = 0; i < days.size(); ++i) EXPECT_EQ(days[i].Lunar.Year, 2000 + static_cast<int32_t>(i));
}

// Requests no year can answer are errors, at once: a `from` that does not exist or lies outside
// the range, a count below one, a month or day that no lunar year has. AnniversaryInYear is an
// error for the same months and days and for years outside the range, whatever the ints.
TEST(Anniversary, ImpossibleRequestsAreErrors) {
  LunarCalendar calendar;
  const struct {
    int Month, Day;
    CivilDate From;
    int Count;
  } cases[] = {
      {1, 1, {2024, 1, INT32_MIN}, 3}, {1, 1, {2024, INT32_MIN, 1}, 3}, {1, 1, {INT32_MIN, 1, 1}, 3},
      {1, 1, {INT32_MAX, INT32_MAX, INT32_MAX}, 3}, {1, 1, {2024, 2, 30}, 3}, {1, 1, {0, 1, 1}, 3},
      {1, 1, {10000, 1, 1}, 3}, {1, 1, {2024, 1, 1}, 0}, {1, 1, {2024, 1, 1}, INT32_MIN},
      {0, 1, {2024, 1, 1}, 3}, {13, 1, {2024, 1, 1}, 3}, {INT32_MIN, 1, {2024, 1, 1}, 3}, {INT32_MAX, 1, {2024, 1, 1}, 3},
      {1, 0, {2024, 1, 1}, 3}, {1, 31, {2024, 1, 1}, 3}, {1, INT32_MIN, {2024, 1, 1}, 3}, {1, INT32_MAX, {2024, 1, 1}, INT32_MAX},
  };
  for (const auto& c : cases) {
    for (const bool leap : {false, true}) {
      EXPECT_FALSE(NextAnniversaries(calendar, {c.Month, leap, c.Day}, c.From, c.Count).has_value())
          << c.Month << "/" << c.Day << " from " << IsoDateText(c.From) << " count " << c.Count;
    }
  }
  // None of them looks in any year.
  EXPECT_EQ(calendar.YearsComputed(), 0u);
  for (const int32_t year : {INT32_MIN, -4714, 0, 10000, INT32_MAX}) {
    EXPECT_FALSE(AnniversaryInYear(calendar, year, {1, false, 1}).has_value()) << year;
  }
  for (const auto& [month, day] : {std::pair{INT32_MIN, 1}, std::pair{1, INT32_MIN}, std::pair{INT32_MAX, INT32_MAX}}) {
    EXPECT_FALSE(AnniversaryInYear(calendar, 2024, {month, true, day}).has_value()) << month << "/" << day;
  }
  // A count beyond what the range holds gives every anniversary to 9999.
  const std::vector<Anniversary> last = NextAnniversaries(calendar, {1, false, 1}, {9990, 1, 1}, INT32_MAX).value();
  ASSERT_EQ(last.size(), 10u);
  EXPECT_EQ(last.back().Lunar.Year, 9999);
}

}  // namespace
}  // namespace nongli
