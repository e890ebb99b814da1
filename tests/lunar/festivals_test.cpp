#include "lunar/festivals.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "gb_text.h"
#include "rtl/datetime.h"

namespace nongli {
namespace {

TEST(DateParts, YearMonthAndDayOfADate) {
  const TDateTime date = EncodeDate(2024, 2, 29) + 0.75;
  EXPECT_EQ(YearOfDate(date), 2024);
  EXPECT_EQ(MonthOfDate(date), 2);
  EXPECT_EQ(DayOfDate(date), 29);
  EXPECT_EQ(YearOfDate(EncodeDate(1, 1, 1)), 1);
  EXPECT_EQ(DayOfDate(EncodeDate(9999, 12, 31)), 31);
}

TEST(GregorianFestival, FixedAndFloatingDays) {
  struct Case {
    int Year, Month, Day;
    const char* Name;
  } cases[] = {
      {2024, 1, 1, "元旦节"},
      {2024, 3, 22, "水日"},     // the one two-character name
      {2024, 3, 2, ""},
      {2022, 5, 8, "母亲节"},    // second Sunday of May wins over 红十字
      {2023, 5, 8, "红十字"},
      {2023, 5, 14, "母亲节"},
      {2020, 5, 10, "母亲节"},
      {2015, 5, 10, "母亲节"},
      {2023, 5, 12, "护士节"},
      {2024, 6, 9, ""},          // a Sunday of the second week of June
      {2024, 6, 16, "父亲节"},
      {2023, 6, 18, "父亲节"},
      {2024, 11, 28, "感恩节"},
      {2018, 11, 22, "感恩节"},
      {2018, 11, 29, ""},        // a fifth Thursday
      {2024, 11, 17, "大学生"},
      {2024, 12, 25, "圣诞节"},
      {2024, 10, 31, "万圣节"},
      {2024, 2, 29, ""},
  };
  for (const Case& c : cases) {
    // Any day of the month names the month.
    EXPECT_GB(GregorianFestival(c.Day, EncodeDate(c.Year, c.Month, 1)), c.Name) << c.Year << "-" << c.Month << "-" << c.Day;
    EXPECT_GB(GregorianFestival(c.Day, EncodeDate(c.Year, c.Month, 28)), c.Name) << c.Year << "-" << c.Month << "-" << c.Day;
  }
}

// The floating festivals fall once a year each, on the right weekday.
TEST(GregorianFestival, FloatingDaysOncePerYear) {
  for (int year = 1990; year <= 2040; ++year) {
    for (const auto& [month, name, weekday] : {std::tuple{5, "母亲节", 1}, std::tuple{6, "父亲节", 1}, std::tuple{11, "感恩节", 5}}) {
      int hits = 0;
      const TDateTime inMonth = EncodeDate(year, month, 1);
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        if (GregorianFestival(day, inMonth) != Gb(name)) continue;
        ++hits;
        EXPECT_EQ(DayOfWeek(EncodeDate(year, month, day)), weekday) << year << "-" << month << "-" << day;
      }
      EXPECT_EQ(hits, 1) << year << " " << name;
    }
  }
}

TEST(StarSign, BoundaryDays) {
  struct Case {
    int Year, Month, Day;
    const char* Sign;
  } cases[] = {
      {2024, 1, 1, "摩羯座"},   {2024, 1, 19, "摩羯座"}, {2024, 1, 20, "水瓶座"}, {2024, 2, 18, "水瓶座"},
      {2024, 2, 19, "双鱼座"},  {2024, 2, 29, "双鱼座"}, {2024, 3, 20, "双鱼座"}, {2024, 3, 21, "白羊座"},
      {2024, 8, 22, "狮子座"},  {2024, 8, 23, "处女座"}, {2024, 8, 24, "处女座"}, {2024, 9, 23, "天秤座"},
      {2024, 12, 21, "射手座"}, {2024, 12, 22, "摩羯座"}, {2024, 12, 31, "摩羯座"},
  };
  for (const Case& c : cases) {
    EXPECT_GB(StarSign(EncodeDate(c.Year, c.Month, c.Day)), c.Sign) << c.Month << "-" << c.Day;
    EXPECT_GB(StarSignOfDay(c.Day, EncodeDate(c.Year, c.Month, 1)), c.Sign) << c.Month << "-" << c.Day;
  }
}

// Through a leap year the twelve signs follow one another, each in one unbroken run.
TEST(StarSign, TwelveSignsInOrderThroughTheYear) {
  std::set<std::string> seen;
  std::string previous = StarSign(EncodeDate(2024, 1, 1));
  int changes = 0;
  for (TDateTime date = EncodeDate(2024, 1, 1); date <= EncodeDate(2024, 12, 31); date += 1) {
    const std::string sign = StarSign(date);
    EXPECT_EQ(sign.size(), 6u) << testing_gb::Readable(sign);
    if (sign != previous) {
      ++changes;
      EXPECT_TRUE(seen.insert(sign).second || sign == StarSign(EncodeDate(2024, 1, 1)))
          << "sign comes back: " << testing_gb::Readable(sign);
      previous = sign;
    }
  }
  EXPECT_EQ(changes, 12);
  EXPECT_EQ(seen.size(), 12u);
}

}  // namespace
}  // namespace nongli
