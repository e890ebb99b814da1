#include "rtl/datetime.h"

#include <gtest/gtest.h>

#include <string>

namespace nongli {
namespace {

TEST(EncodeDate, KnownDayNumbers) {
  struct Case {
    int y, m, d;
    double expected;
  } cases[] = {
      {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2}, {2015, 1, 1, 42005},
      {2023, 1, 1, 44927}, {2024, 2, 10, 45332}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.expected) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(EncodeDate, InvalidDatesRaiseNamingTheValue) {
  struct Case {
    int y, m, d;
  } cases[] = {{2023, 2, 29}, {2023, 2, 30}, {2024, 13, 1}, {2024, 0, 1}, {2024, 4, 31},
               {2024, 1, 0},  {0, 1, 1},     {10000, 1, 1}, {1900, 2, 29}};
  for (const Case& c : cases) {
    const std::string text = std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d);
    try {
      EncodeDate(c.y, c.m, c.d);
      ADD_FAILURE() << text << " was accepted";
    } catch (const EConvertError& e) {
      EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
    }
  }
}

// Every day of 1..9999 decodes back to what encoded it, one day apart, weekday advancing.
TEST(DecodeDate, RoundTripsEveryDayOfTheRange) {
  double previous = EncodeDate(1, 1, 1) - 1;
  int previousWeekday = DayOfWeek(EncodeDate(1, 1, 1));
  previousWeekday = previousWeekday == 1 ? 7 : previousWeekday - 1;
  for (int y = 1; y <= 9999; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const int length = (m == 2) ? (IsLeapYear(y) ? 29 : 28) : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31;
      for (int d = 1; d <= length; ++d) {
        const TDateTime date = EncodeDate(y, m, d);
        ASSERT_EQ(date, previous + 1) << y << "-" << m << "-" << d;
        uint16_t yy, mm, dd;
        // Before 1899-12-30 the time of day counts away from zero, as the date type defines it.
        DecodeDate(date >= 0 ? date + 0.75 : date - 0.75, yy, mm, dd);
        ASSERT_TRUE(yy == y && mm == m && dd == d) << y << "-" << m << "-" << d;
        const int weekday = DayOfWeek(date);
        ASSERT_EQ(weekday, previousWeekday % 7 + 1);
        previous = date;
        previousWeekday = weekday;
      }
    }
  }
}

TEST(DecodeDate, OutsideTheRangeRaises) {
  uint16_t y, m, d;
  EXPECT_THROW(DecodeDate(-693594, y, m, d), EConvertError);
  EXPECT_THROW(DecodeDate(2958466, y, m, d), EConvertError);
  EXPECT_THROW(DecodeDate(1.0 / 0.0, y, m, d), EConvertError);
}

TEST(DayOfWeek, SundayIsOne) {
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 2, 10)), 7);  // Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(2022, 5, 1)), 1);   // Sunday
  EXPECT_EQ(DayOfWeek(EncodeDate(2015, 2, 1)), 1);
  EXPECT_EQ(DayOfWeek(EncodeDate(2025, 3, 1)), 7);
}

TEST(IsLeapYear, GregorianRule) {
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_TRUE(IsLeapYear(-4));
}

TEST(IncMonth, CutsTheDayAndKeepsTheTime) {
  EXPECT_EQ(IncMonth(EncodeDate(2023, 1, 31) + 0.5), EncodeDate(2023, 2, 28) + 0.5);
  EXPECT_EQ(IncMonth(EncodeDate(2023, 1, 1), 12), EncodeDate(2024, 1, 1));
  EXPECT_EQ(IncMonth(EncodeDate(2024, 3, 31), -1), EncodeDate(2024, 2, 29));
  EXPECT_EQ(IncMonth(EncodeDate(2024, 1, 15), -13), EncodeDate(2022, 12, 15));
  EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1)), EConvertError);
}

TEST(YearMonthDayOf, SplitADate) {
  const TDateTime date = EncodeDate(2024, 2, 10) + 0.99;
  EXPECT_EQ(YearOf(date), 2024);
  EXPECT_EQ(MonthOf(date), 2);
  EXPECT_EQ(DayOf(date), 10);
}

TEST(Now, DateIsMidnightOfNow) {
  const TDateTime now = Now();
  const TDateTime today = Date();
  EXPECT_LE(today, now);
  EXPECT_LT(now - today, 1.0 + 1e-6);
  EXPECT_EQ(today, static_cast<double>(static_cast<long>(today)));
}

}  // namespace
}  // namespace nongli
