#include "lunar/year_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gb_text.h"
#include "lunar/bulk.h"
#include "lunar/lunar_date.h"
#include "rtl/text.h"

namespace nongli {
namespace {

using testing_gb::Jd;
using testing_gb::Readable;

// The month of the table that begins on the given civil date, or -1.
int MonthStartingOn(const LunarYearTableRecord& table, int year, int month, int day) {
  for (int k = 0; k < 24; ++k)
    if (Floor(table.NewMoonDay[k] + 2451545.0L) == Floor(Jd(year, month, day))) return k;
  return -1;
}

std::string NamesOf(const LunarYearTableRecord& table) {
  std::string names;
  for (const std::string& name : table.MonthName) names += Readable(name) + " ";
  return names;
}

void ExpectSameTable(const LunarYearTableRecord& a, const LunarYearTableRecord& b) {
  EXPECT_EQ(a.CachedYear, b.CachedYear);
  EXPECT_EQ(a.LeapIndex, b.LeapIndex);
  for (int k = 0; k < 24; ++k) {
    EXPECT_EQ(a.MajorTermTime[k], b.MajorTermTime[k]) << k;
    EXPECT_EQ(a.NewMoonTime[k], b.NewMoonTime[k]) << k;
    EXPECT_EQ(a.MajorTermDay[k], b.MajorTermDay[k]) << k;
    EXPECT_EQ(a.NewMoonDay[k], b.NewMoonDay[k]) << k;
    EXPECT_EQ(a.MonthName[k], b.MonthName[k]) << k;
  }
  for (int k = 0; k < 25; ++k) EXPECT_EQ(a.MonthNumber[k], b.MonthNumber[k]) << k;
}

TEST(YearCache, TwoLookupsInOneYearBuildOnce) {
  LunarDateOf(Jd(2019, 6, 1));
  const uint64_t before = LunarYearBuildCount();
  LunarDateOf(Jd(2024, 3, 1));
  EXPECT_EQ(LunarYearBuildCount(), before + 1);
  const LunarYearTableRecord built = LunarYearTable;
  LunarDateOf(Jd(2024, 12, 31));
  EXPECT_EQ(LunarYearBuildCount(), before + 1);
  ExpectSameTable(LunarYearTable, built);
  LunarDateOf(Jd(2025, 1, 1));  // 1 January builds its own civil year
  EXPECT_EQ(LunarYearBuildCount(), before + 2);
  EXPECT_EQ(LunarYearTable.CachedYear, 2025);
  LunarDateOf(Jd(2024, 12, 31));
  EXPECT_EQ(LunarYearBuildCount(), before + 3);
  EXPECT_EQ(LunarYearTable.CachedYear, 2024);
}

TEST(YearCache, CacheHoldsWhatComputeLunarYearGives) {
  BuildLunarYear(Jd(2033, 7, 1));
  ExpectSameTable(LunarYearTable, ComputeLunarYear(2033));
}

TEST(YearTable, BulkOnTwoThreadsMatchesOneByOne) {
  const std::vector<LunarYearTableRecord> tables = ComputeLunarYears(-3, 3);
  ASSERT_EQ(tables.size(), 6u);  // no year 0
  const int years[] = {-3, -2, -1, 1, 2, 3};
  for (std::size_t i = 0; i < tables.size(); ++i) ExpectSameTable(tables[i], ComputeLunarYear(years[i]));
}

// The table spans the whole civil year inside months 1..22, also before Christ, in the Julian
// calendar and far in the future; month 0 begins after the day of the summer solstice.
TEST(YearTable, CivilYearLiesInsideMonthsOneToTwentyTwo) {
  for (int year : {-4712, -1000, -1, 1, 1000, 1582, 1583, 1900, 2024, 2033, 2100, 5000, 9999}) {
    const LunarYearTableRecord table = ComputeLunarYear(year);
    EXPECT_GT(table.NewMoonDay[0], table.MajorTermDay[0]) << year;
    EXPECT_GE(Jd(year, 1, 1), Floor(table.NewMoonDay[1] + 2451545.0L)) << year;
    EXPECT_LT(Jd(year, 12, 31), Floor(table.NewMoonDay[23] + 2451545.0L)) << year;
    for (int k = 1; k < 24; ++k) {
      const double length = table.NewMoonDay[k] - table.NewMoonDay[k - 1];
      EXPECT_TRUE(length == 29 || length == 30) << year << " month " << k - 1 << " has " << length << " days";
    }
  }
}

TEST(YearTable, WithoutLeapMonthNamesRunFromTheSixth) {
  const LunarYearTableRecord table = ComputeLunarYear(2024);
  EXPECT_EQ(table.LeapIndex, -1);
  const char* names[] = {"六月", "七月", "八月", "九月", "十月", "冬月", "腊月", "正月", "二月", "三月", "四月", "五月"};
  for (int k = 0; k < 24; ++k) EXPECT_GB(table.MonthName[k], names[k % 12]) << k;
  for (int k = 0; k < 24; ++k) EXPECT_EQ(table.MonthNumber[k + 1], (k + 5) % 12) << k;
}

struct LeapCase {
  int TableYear;
  int Year, Month, Day;  // first day of the leap month
  const char* Before;
  const char* Leap;
  const char* After;
};

class LeapMonth : public ::testing::TestWithParam<LeapCase> {};

// The leap month repeats the stem of the month before it, the month after takes the next.
TEST_P(LeapMonth, NamedAfterThePreviousMonth) {
  const LeapCase& c = GetParam();
  const LunarYearTableRecord table = ComputeLunarYear(c.TableYear);
  const int leap = MonthStartingOn(table, c.Year, c.Month, c.Day);
  ASSERT_GT(leap, 0) << NamesOf(table);
  ASSERT_LT(leap, 23);
  EXPECT_EQ(table.LeapIndex, leap) << NamesOf(table);
  EXPECT_GB(table.MonthName[leap - 1], c.Before);
  EXPECT_GB(table.MonthName[leap], c.Leap);
  EXPECT_GB(table.MonthName[leap + 1], c.After);
  EXPECT_EQ(table.MonthNumber[leap + 1], table.MonthNumber[leap]);
  for (int k = 0; k < 24; ++k) {
    if (k == leap) continue;
    EXPECT_EQ(table.MonthName[k].find(Gb("闰")), std::string::npos) << NamesOf(table);
  }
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
  const LunarYearTableRecord table = ComputeLunarYear(2010);
  EXPECT_EQ(MonthStartingOn(table, 2009, 6, 23), 0);
  EXPECT_EQ(table.LeapIndex, 0);
  EXPECT_GB(table.MonthName[0], "闰五月");
  EXPECT_GB(table.MonthName[1], "六月");
}

// In 2033 the month from 25 August holds no major term, yet only 12 months lie between the
// winter solstices of 2032 and 2033 (the eleventh month holds two major terms): it is 八月,
// and the leap month is the one after the eleventh, from 22 December.
TEST(LeapMonth, Year2033IsLeapEleventh) {
  for (int tableYear : {2033, 2034}) {
    const LunarYearTableRecord table = ComputeLunarYear(tableYear);
    const int august = MonthStartingOn(table, 2033, 8, 25);
    ASSERT_GE(august, 0);
    EXPECT_GB(table.MonthName[august], "八月") << tableYear;
    EXPECT_GB(table.MonthName[august + 1], "九月") << tableYear;
    EXPECT_GB(table.MonthName[MonthStartingOn(table, 2033, 12, 22)], "闰冬月") << tableYear;
    EXPECT_GB(table.MonthName[MonthStartingOn(table, 2034, 1, 20)], "腊月") << tableYear;
  }
}

}  // namespace
}  // namespace nongli
