#include "lunar/year_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "astro/solver.h"
#include "lunar/lunar_calendar.h"
#include "lunar/lunar_date.h"
#include "printers.h"

namespace nongli {
namespace {

// The month of the table that begins on the given civil date, or -1.
int MonthStartingOn(const LunarYearTable& table, int year, int month, int day) {
  for (int k = 0; k < 24; ++k)
    if (JulianDayNumber(table.Months[k].FirstDay) == JulianDayNumber(CivilDate{year, month, day})) return k;
  return -1;
}

std::string NameOf(const LunarMonthEntry& month) { return LunarMonthName(month.Number, month.Leap); }

std::string NamesOf(const LunarYearTable& table) {
  std::string names;
  for (const LunarMonthEntry& month : table.Months) names += NameOf(month) + " ";
  return names;
}

// Distance of a remaining angle from the event, counting just-past (near 2pi) as negative.
double FromEvent(double remaining) { return remaining > 1 ? remaining - 2 * std::numbers::pi : remaining; }

// The table holds the events it names: major term i where the Sun's apparent longitude reaches
// 90 + 30 i degrees, a new moon at each month start, each on the UTC+8 day it gives for it.
TEST(YearTable, HoldsTheMajorTermsAndNewMoonsOnTheirCivilDays) {
  for (int year : {-1000, 1, 1900, 2024, 2033, 5000}) {
    const LunarYearTable table = ComputeLunarYearTable(year);
    EXPECT_EQ(table.CivilYear, year);
    for (int i = 0; i < 24; ++i) {
      const double target = (90 + 30 * i) * std::numbers::pi / 180;
      EXPECT_LT(std::fabs(FromEvent(AngleToTarget(Body::Sun, table.MajorTerms[i].Days, target))), 1e-8) << year << " " << i;
      EXPECT_EQ(table.MajorTermDays[i], LocalDayOf(table.MajorTerms[i])) << year << " " << i;
      EXPECT_LT(std::fabs(FromEvent(AngleToTarget(Body::Moon, table.NewMoons[i].Days, 0))), 1e-8) << year << " " << i;
      EXPECT_EQ(table.Months[i].FirstDay, LocalDayOf(table.NewMoons[i])) << year << " " << i;
      if (i > 0) {
        const double term = table.MajorTerms[i].Days - table.MajorTerms[i - 1].Days;
        const double lunation = table.NewMoons[i].Days - table.NewMoons[i - 1].Days;
        EXPECT_TRUE(term > 29 && term < 32) << year << " " << i << ": " << term;
        EXPECT_TRUE(lunation > 29.2 && lunation < 29.9) << year << " " << i << ": " << lunation;
      }
    }
  }
}

// The table spans the whole civil year inside months 1..22, also before Christ, in the Julian
// calendar and far in the future; month 0 begins after the day of the summer solstice.
TEST(YearTable, CivilYearLiesInsideMonthsOneToTwentyTwo) {
  for (int year : {-4712, -1000, -1, 1, 1000, 1582, 1583, 1900, 2024, 2033, 2100, 5000, 9999}) {
    const LunarYearTable table = ComputeLunarYearTable(year);
    EXPECT_GT(table.Months[0].FirstDay, table.MajorTermDays[0]) << year;
    EXPECT_GE(JulianDayNumber(CivilDate{year, 1, 1}), JulianDayNumber(table.Months[1].FirstDay)) << year;
    EXPECT_LT(JulianDayNumber(CivilDate{year, 12, 31}), JulianDayNumber(table.Months[23].FirstDay)) << year;
    for (int k = 1; k < 24; ++k) {
      const int length = table.Months[k].FirstDay - table.Months[k - 1].FirstDay;
      EXPECT_TRUE(length == 29 || length == 30) << year << " month " << k - 1 << " has " << length << " days";
    }
  }
}

TEST(YearTable, WithoutLeapMonthNamesRunFromTheSixth) {
  const LunarYearTable table = ComputeLunarYearTable(2024);
  EXPECT_EQ(table.LeapIndex, -1);
  const char* names[] = {"六月", "七月", "八月", "九月", "十月", "冬月", "腊月", "正月", "二月", "三月", "四月", "五月"};
  for (int k = 0; k < 24; ++k) {
    EXPECT_EQ(NameOf(table.Months[k]), names[k % 12]) << k;
    EXPECT_EQ(int{table.Months[k].Number}, (k + 5) % 12 + 1) << k;
    EXPECT_FALSE(table.Months[k].Leap) << k;
  }
}

struct LeapCase {
  int TableYear;
  int Year, Month, Day;  // first day of the leap month
  const char* Before;
  const char* Leap;
  const char* After;
};

void PrintTo(const LeapCase& c, std::ostream* out) { *out << c.TableYear << ": " << c.Leap << " from " << c.Year << "-" << c.Month << "-" << c.Day; }

class LeapMonth : public ::testing::TestWithParam<LeapCase> {};

// The leap month repeats the number of the month before it, the month after takes the next.
TEST_P(LeapMonth, NamedAfterThePreviousMonth) {
  const LeapCase& c = GetParam();
  const LunarYearTable table = ComputeLunarYearTable(c.TableYear);
  const int leap = MonthStartingOn(table, c.Year, c.Month, c.Day);
  ASSERT_GT(leap, 0) << NamesOf(table);
  ASSERT_LT(leap, 23);
  EXPECT_EQ(table.LeapIndex, leap) << NamesOf(table);
  EXPECT_EQ(NameOf(table.Months[leap - 1]), c.Before);
  EXPECT_EQ(NameOf(table.Months[leap]), c.Leap);
  EXPECT_EQ(NameOf(table.Months[leap + 1]), c.After);
  EXPECT_EQ(int{table.Months[leap].Number}, int{table.Months[leap - 1].Number});
  for (int k = 0; k < 24; ++k) EXPECT_EQ(table.Months[k].Leap, k == leap) << NamesOf(table);
}

INSTANTIATE_TEST_SUITE_P(
    Years, LeapMonth,
    ::testing::Values(LeapCase{2023, 2023, 3, 22, "二月", "闰二月", "三月"},  // between the two solstices
                      LeapCase{2020, 2020, 5, 23, "四月", "闰四月", "五月"},
                      LeapCase{2026, 2025, 7, 25, "六月", "闰六月", "七月"},  // before the first solstice
                      LeapCase{2033, 2033, 12, 22, "冬月", "闰冬月", "腊月"},  // after the second solstice
                      LeapCase{2034, 2033, 12, 22, "冬月", "闰冬月", "腊月"}),
    [](const auto& info) { return "Table" + std::to_string(info.param.TableYear); });

// 2009's leap fifth month is the first month after the summer solstice: month 0 of the
// table of 2010, with no month before it in the table.
TEST(LeapMonth, Year2010TableStartsWithLeapFifth) {
  const LunarYearTable table = ComputeLunarYearTable(2010);
  EXPECT_EQ(MonthStartingOn(table, 2009, 6, 23), 0);
  EXPECT_EQ(table.LeapIndex, 0);
  EXPECT_EQ(NameOf(table.Months[0]), "闰五月");
  EXPECT_EQ(NameOf(table.Months[1]), "六月");
}

// In 2033 the month from 25 August holds no major term, yet only 12 months lie between the
// winter solstices of 2032 and 2033 (the eleventh month holds two major terms): it is 八月,
// and the leap month is the one after the eleventh, from 22 December.
TEST(LeapMonth, Year2033IsLeapEleventh) {
  for (int tableYear : {2033, 2034}) {
    const LunarYearTable table = ComputeLunarYearTable(tableYear);
    const int august = MonthStartingOn(table, 2033, 8, 25);
    ASSERT_GE(august, 0);
    EXPECT_EQ(NameOf(table.Months[august]), "八月") << tableYear;
    EXPECT_EQ(NameOf(table.Months[august + 1]), "九月") << tableYear;
    EXPECT_EQ(NameOf(table.Months[MonthStartingOn(table, 2033, 12, 22)]), "闰冬月") << tableYear;
    EXPECT_EQ(NameOf(table.Months[MonthStartingOn(table, 2034, 1, 20)]), "腊月") << tableYear;
  }
}

// A table answers for the dates of its own civil year only.
TEST(LunarDateIn, DatesOfAnotherCivilYearRaise) {
  const LunarYearTable table = ComputeLunarYearTable(2024);
  EXPECT_EQ(LunarDateIn(table, CivilDate{2024, 1, 1}), (LunarDate{2023, 11, false, 20, 29}));
  EXPECT_EQ(LunarDateIn(table, CivilDate{2024, 12, 31}), (LunarDate{2024, 12, false, 1, 29}));
  EXPECT_THROW(LunarDateIn(table, CivilDate{2023, 12, 31}), std::out_of_range);
  EXPECT_THROW(LunarDateIn(table, CivilDate{2025, 1, 1}), std::out_of_range);
  EXPECT_THROW(LunarDateIn(table, CivilDate{2025, 6, 1}), std::out_of_range);
}

}  // namespace
}  // namespace nongli
