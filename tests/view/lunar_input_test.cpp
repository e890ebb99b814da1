// Lunar dates read back: every month-day and lunar-date text Names writes in its three scripts,
// the spellings people use besides (二十, 卅, 一月, 閏4-10), cyclic years read near this year,
// and what is refused, with why.
#include "view/lunar_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nongli/cycle.h>
#include <nongli/names.h>

#include "printers.h"

namespace nongli {
namespace {

std::string English(const Message& message) { return message.In(Voice(Language{Script::English})); }

// Every name Names writes: the Simplified, both Traditional usages, and English.
std::vector<Names> EveryScript() {
  return {Names(Script::Simplified), Names(Script::Traditional, TraditionalStandard::Taiwan),
          Names(Script::Traditional, TraditionalStandard::HongKong), Names(Script::English)};
}

TEST(LunarMonthDayInput, EveryMonthAndDayNamesWriteReadsBack) {
  for (const Names& names : EveryScript()) {
    for (int month = 1; month <= 12; ++month) {
      for (const bool leap : {false, true}) {
        for (int day = 1; day <= 30; ++day) {
          const std::string text = names.MonthDayText({month, leap, day});
          LunarMonthDay read;
          Message error;
          ASSERT_TRUE(ParseLunarMonthDay(text, read, error)) << text << ": " << English(error);
          EXPECT_EQ(read.Month, month) << text;
          EXPECT_EQ(read.Leap, leap) << text;
          EXPECT_EQ(read.Day, day) << text;
        }
      }
    }
  }
}

// The whole texts of dates, with their cyclic years, in every script: read near their own year
// they give the date back, and as a month and day they give its month and day.
TEST(LunarDateInput, EveryTextNamesWriteReadsBackNearItsYear) {
  const std::vector<LunarDate> dates = {{2026, 1, false, 1},  {2025, 6, true, 1},   {2025, 12, false, 29},
                                        {2023, 2, true, 30},  {1901, 11, false, 20}, {2100, 12, false, 21},
                                        {33, 4, true, 10},    {9999, 11, false, 1},  {-1182, 1, false, 1}};
  for (const Names& names : EveryScript()) {
    for (const LunarDate& date : dates) {
      const std::string text = names.LunarDateText(date);
      // Today from 29 years before the year to 30 after it has the year within reach.
      for (const int32_t thisYear : {date.Year - 29, date.Year, date.Year + 30}) {
        LunarDate read;
        Message error;
        ASSERT_TRUE(ParseLunarDate(text, thisYear, read, error)) << text << " near " << thisYear << ": " << English(error);
        EXPECT_EQ(read.Year, date.Year) << text << " near " << thisYear;
        EXPECT_EQ(read.Month, date.Month) << text;
        EXPECT_EQ(read.Leap, date.Leap) << text;
        EXPECT_EQ(read.Day, date.Day) << text;
      }
      // Near the year of the same name 60 years before, the cyclic year names that one (there is
      // no year 0 between 33 and -28).
      const int32_t counted = (date.Year < 0 ? date.Year + 1 : date.Year) - 60;
      const int32_t earlier = counted <= 0 ? counted - 1 : counted;
      LunarDate read;
      Message error;
      ASSERT_TRUE(ParseLunarDate(text, earlier, read, error)) << text << ": " << English(error);
      EXPECT_EQ(read.Year, earlier) << text;
      LunarMonthDay monthDay;
      ASSERT_TRUE(ParseLunarMonthDay(text, monthDay, error)) << text;
      EXPECT_EQ(monthDay.Month, date.Month) << text;
      EXPECT_EQ(monthDay.Leap, date.Leap) << text;
      EXPECT_EQ(monthDay.Day, date.Day) << text;
    }
  }
}

struct Written {
  const char* Text;
  int32_t Year;  // read near 2026
  int Month;
  bool Leap;
  int Day;
};

class ReadsLunarDate : public testing::TestWithParam<Written> {};

TEST_P(ReadsLunarDate, NearThisYear) {
  const Written& c = GetParam();
  LunarDate read;
  Message error;
  ASSERT_TRUE(ParseLunarDate(c.Text, 2026, read, error)) << English(error);
  EXPECT_EQ(read, (LunarDate{c.Year, c.Month, c.Leap, c.Day, read.MonthDays}));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReadsLunarDate,
    testing::Values(
        // Numbers, with the year, and the leap marks of both scripts.
        Written{"2025-8-15", 2025, 8, false, 15}, Written{"2025-L6-1", 2025, 6, true, 1},
        Written{"2025-l6-1", 2025, 6, true, 1}, Written{"2025-闰6-1", 2025, 6, true, 1},
        Written{"2025-閏6-1", 2025, 6, true, 1}, Written{"-1182-1-1", -1182, 1, false, 1},
        Written{" 2025-08-15\r", 2025, 8, false, 15},
        // Names after a year number.
        Written{"2025-八月十五", 2025, 8, false, 15}, Written{"2025-閏六月初一", 2025, 6, true, 1},
        Written{"2024-臘月廿九", 2024, 12, false, 29}, Written{"2024-十二月廿九", 2024, 12, false, 29},
        Written{"2024-一月初一", 2024, 1, false, 1}, Written{"2024-十一月初一", 2024, 11, false, 1},
        Written{"2025-闰六月初一", 2025, 6, true, 1}, Written{"2025-闰一月初一", 2025, 1, true, 1},
        // 廿 or 二十, 三十 or 卅.
        Written{"2026-正月二十", 2026, 1, false, 20}, Written{"2026-正月二十一", 2026, 1, false, 21},
        Written{"2026-正月廿", 2026, 1, false, 20}, Written{"2026-正月卅", 2026, 1, false, 30},
        Written{"2026-正月三十", 2026, 1, false, 30},
        // The cyclic year alone, near 2026: from 1996 to 2055.
        Written{"丙午年正月初一", 2026, 1, false, 1}, Written{"乙巳年閏六月初一", 2025, 6, true, 1},
        Written{"丙子年正月初一", 1996, 1, false, 1}, Written{"乙亥年正月初一", 2055, 1, false, 1},
        Written{"Leap Month 6, Day 1, Yisi 乙巳 (Year of the Snake)", 2025, 6, true, 1},
        // The year given twice, the same.
        Written{"2026-丙午年正月初一", 2026, 1, false, 1}, Written{"1966-丙午年正月初一", 1966, 1, false, 1},
        Written{"2025-Month 8, Day 15", 2025, 8, false, 15}));

struct Refused {
  const char* Text;
  const char* Says;  // the start of the message in English
};

class RefusesLunarDate : public testing::TestWithParam<Refused> {};

TEST_P(RefusesLunarDate, SayingWhy) {
  LunarDate read;
  Message error;
  EXPECT_FALSE(ParseLunarDate(GetParam().Text, 2026, read, error));
  EXPECT_EQ(English(error).rfind(GetParam().Says, 0), 0u) << English(error);
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, RefusesLunarDate,
    testing::Values(Refused{"正月初一", "the year is missing"}, Refused{"8-15", "the year is missing"},
                    Refused{"Month 8, Day 15", "the year is missing"},
                    Refused{"2025-丙午年正月初一", "the lunar year 2025 is Yisi 乙巳, not Bingwu 丙午"},
                    Refused{"2024-八月卅一", "not a lunar date"}, Refused{"2024-八月三十一", "not a lunar date"},
                    Refused{"2024-八月二十十", "not a lunar date"}, Refused{"丙午正月初一", "not a lunar date"},
                    Refused{"丙午年 正月初一", "not a lunar date"}, Refused{"2024/8/15", "not a lunar date"},
                    Refused{"Month 13, Day 1, Bingwu 丙午 (Year of the Horse)", "not a lunar date"},
                    Refused{"2024-13-1", "lunar month 13 does not exist"},
                    Refused{"2024-1-31", "lunar day 31 does not exist"}, Refused{"0-1-1", "there is no year 0"},
                    Refused{"10000-1-1", "10000 lies outside the lunar years -4713 to 9999"}, Refused{"", "not a lunar date"}));

TEST(LunarMonthDayInput, RefusesWhatNamesNoMonthAndDay) {
  for (const char* text : {"三月卅五", "13月初一", "八月", "十五", "Month 8", "Day 15", "L8", "8-", "-8-15x"}) {
    LunarMonthDay read;
    Message error;
    EXPECT_FALSE(ParseLunarMonthDay(text, read, error)) << text;
    EXPECT_EQ(English(error).rfind("not a lunar month and day", 0), 0u) << text << ": " << English(error);
  }
  LunarMonthDay read;
  Message error;
  EXPECT_FALSE(ParseLunarMonthDay("L4-35", read, error));
  EXPECT_EQ(English(error), "lunar day 35 does not exist; days run from 1 to 30");
}

// The sixty years from 30 before this year to 29 after it, each once, across the change of era too.
TEST(CyclicYear, NamesTheYearOfThatNameNearThisYear) {
  for (const int32_t thisYear : {2026, 1, 30, 31, 9999, -100}) {
    std::vector<int32_t> years;
    for (int place = 0; place < 60; ++place) {
      const int32_t year = YearOfCycleNear(place, thisYear);
      EXPECT_EQ(CycleOfYear(year).Index, place) << thisYear;
      EXPECT_NE(year, 0);
      years.push_back(year);
    }
    std::ranges::sort(years);
    // Historical years skip 0: count the distance without it.
    const auto counted = [](int32_t year) { return year < 0 ? year + 1 : year; };
    EXPECT_EQ(counted(years.front()), counted(thisYear) - 30) << thisYear;
    EXPECT_EQ(counted(years.back()), counted(thisYear) + 29) << thisYear;
  }
  EXPECT_EQ(YearOfCycleNear(CycleOfYear(2026).Index, 2026), 2026);
}

}  // namespace
}  // namespace nongli
