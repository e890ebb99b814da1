// The year model: the months and solar terms from one winter solstice to the next.
#include "lunar/solstice_year.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "astro/local_day.h"
#include "astro/solver.h"
#include <nongli/lunar_date.h>
#include <nongli/names.h>
#include "printers.h"

namespace nongli {
namespace {

// The month that begins on the given civil date, or -1.
int MonthStartingOn(const SolsticeYearMonths& year, const CivilDate& date) {
  for (int m = 0; m < year.Count; ++m)
    if (year.Months[m].Start.Day == ToDays(date).value()) return m;
  return -1;
}

std::string NameOf(const LunarMonth& month) { return LunarMonthName(month.Number, month.Leap); }

std::string NamesOf(const SolsticeYearMonths& year) {
  std::string names;
  for (int m = 0; m < year.Count; ++m) names += NameOf(year.Months[m]) + " ";
  return names;
}

// Distance of a remaining angle from the event, counting just-past (near 2pi) as negative.
double FromEvent(double remaining) { return remaining > 1 ? remaining - 2 * std::numbers::pi : remaining; }

// Every term reaches its longitude and every month begins at a new moon, each on the UTC+8
// day given for it; terms 24 and 25 and the end of the last month are the next year's own
// terms 0 and 1 and first month, the same moments.
TEST(SolsticeYear, HoldsItsEventsOnTheirCivilDays) {
  for (int year : {-4712, -1000, 1, 1582, 1900, 2024, 2033, 2034, 5000, 9999, 10000}) {
    const SolsticeYearMonths months = ComputeSolsticeYearMonths(year);
    const SolsticeYearTerms terms = ComputeSolsticeYearTerms(year);
    const SolsticeYearTerms next = ComputeSolsticeYearTerms(year + 1);
    for (int k = 0; k < TermsOfSolsticeYear; ++k) {
      const CalendarEvent& term = terms.Terms[k];
      // The term it names is where the Sun stands.
      const double target = LongitudeOf(SolsticeYearTerms::TermAt(k)) * std::numbers::pi / 180;
      EXPECT_LT(std::fabs(FromEvent(AngleToTarget(Body::Sun, term.Moment.Days, target))), 1e-8) << year << " " << k;
      EXPECT_EQ(term.Day, LocalDayOf(term.Moment)) << year << " " << k;
      if (k >= 24) {
        EXPECT_EQ(term.Moment, next.Terms[k - 24].Moment) << year << " " << k;
      }
      if (k > 0) {
        const double step = term.Moment.Days - terms.Terms[k - 1].Moment.Days;
        EXPECT_TRUE(step > 14 && step < 16.1) << year << " " << k << ": " << step;
      }
    }
    for (int m = 0; m < months.Count; ++m) {
      const CalendarEvent& moon = months.Months[m].Start;
      EXPECT_LT(std::fabs(FromEvent(AngleToTarget(Body::Moon, moon.Moment.Days, 0))), 1e-8) << year << " " << m;
      EXPECT_EQ(moon.Day, LocalDayOf(moon.Moment)) << year << " " << m;
    }
    EXPECT_EQ(months.End, ComputeSolsticeYearMonths(year + 1).Months[0].Start.Day) << year;
  }
}

// 12 or 13 months of 29 or 30 days: the first after the day of the winter solstice of the year
// before, the last holding that of the year.
TEST(SolsticeYear, MonthsFromSolsticeToSolstice) {
  for (int year : {-4712, -1000, -1, 1, 1000, 1582, 1583, 1900, 2024, 2033, 2034, 2100, 5000, 9999}) {
    const SolsticeYearMonths months = ComputeSolsticeYearMonths(year);
    const SolsticeYearTerms terms = ComputeSolsticeYearTerms(year);
    ASSERT_TRUE(months.Count == 12 || months.Count == 13) << year;
    EXPECT_GT(months.Months[0].Start.Day, terms.Terms[1].Day) << year;
    EXPECT_LE(months.Months[months.Count - 1].Start.Day, terms.Terms[25].Day) << year;
    EXPECT_GT(months.End, terms.Terms[25].Day) << year;
    for (int m = 0; m < months.Count; ++m) {
      const sys_days next = m + 1 < months.Count ? months.Months[m + 1].Start.Day : months.End;
      EXPECT_EQ((next - months.Months[m].Start.Day).count(), months.Months[m].Days) << year << " " << m;
      EXPECT_TRUE(months.Months[m].Days == 29 || months.Months[m].Days == 30) << year << " " << m;
    }
    EXPECT_EQ(months.Months[months.Count - 1].Number, 11) << NamesOf(months);
    EXPECT_EQ(months.Leap() >= 0, months.Count == 13) << NamesOf(months);
  }
}

TEST(SolsticeYear, WithoutLeapMonthNamesRunFromTheTwelfth) {
  const SolsticeYearMonths months = ComputeSolsticeYearMonths(2024);
  ASSERT_EQ(months.Count, 12);
  EXPECT_EQ(months.Leap(), -1);
  EXPECT_EQ(NamesOf(months), "腊月 正月 二月 三月 四月 五月 六月 七月 八月 九月 十月 冬月 ");
}

struct LeapCase {
  int SolsticeYear;
  CivilDate First;  // first day of the leap month
  const char* Before;
  const char* Leap;
  const char* After;
};

void PrintTo(const LeapCase& c, std::ostream* out) { *out << c.SolsticeYear << ": " << c.Leap << " from " << IsoDateText(c.First); }

class LeapMonth : public ::testing::TestWithParam<LeapCase> {};

// The leap month repeats the number of the month before it, the month after takes the next.
TEST_P(LeapMonth, NamedAfterThePreviousMonth) {
  const LeapCase& c = GetParam();
  const SolsticeYearMonths months = ComputeSolsticeYearMonths(c.SolsticeYear);
  const int leap = MonthStartingOn(months, c.First);
  ASSERT_GE(leap, 0) << NamesOf(months);
  EXPECT_EQ(months.Count, 13);
  EXPECT_EQ(months.Leap(), leap) << NamesOf(months);
  EXPECT_EQ(leap == 0 ? "冬月" : NameOf(months.Months[leap - 1]), std::string(c.Before));
  EXPECT_EQ(NameOf(months.Months[leap]), c.Leap);
  EXPECT_EQ(NameOf(months.Months[leap + 1]), c.After);
}

INSTANTIATE_TEST_SUITE_P(Years, LeapMonth,
                         ::testing::Values(LeapCase{2023, {2023, 3, 22}, "二月", "闰二月", "三月"},
                                           LeapCase{2020, {2020, 5, 23}, "四月", "闰四月", "五月"},
                                           LeapCase{2025, {2025, 7, 25}, "六月", "闰六月", "七月"},
                                           LeapCase{2009, {2009, 6, 23}, "五月", "闰五月", "六月"},
                                           LeapCase{2034, {2033, 12, 22}, "冬月", "闰冬月", "腊月"}),
                         [](const auto& info) { return "Year" + std::to_string(info.param.SolsticeYear); });

// In 2033 the month from 25 August holds no major term, yet only 12 months lie between the
// winter solstices of 2032 and 2033 (the eleventh month holds two major terms): it is 八月,
// and the leap month is the one after the eleventh, from 22 December, the first month of the
// next solstice year.
TEST(LeapMonth, Year2033IsLeapEleventh) {
  const SolsticeYearMonths months2033 = ComputeSolsticeYearMonths(2033);
  EXPECT_EQ(months2033.Count, 12);
  const int august = MonthStartingOn(months2033, {2033, 8, 25});
  ASSERT_GE(august, 0);
  EXPECT_EQ(NameOf(months2033.Months[august]), "八月");
  EXPECT_EQ(NameOf(months2033.Months[august + 1]), "九月");
  const SolsticeYearMonths months2034 = ComputeSolsticeYearMonths(2034);
  EXPECT_EQ(MonthStartingOn(months2034, {2033, 12, 22}), 0);
  EXPECT_EQ(NameOf(months2034.Months[0]), "闰冬月");
  EXPECT_EQ(NameOf(months2034.Months[MonthStartingOn(months2034, {2034, 1, 20})]), "腊月");
}

// A month's lunar year is that of the 正月初一 that begins it: the months before the first
// month belong to the year before, in the era before Christ too.
TEST(SolsticeYear, MonthsBeforeTheFirstBelongToTheYearBefore) {
  for (int year : {2024, 2034, 1, 0, -1000}) {
    const SolsticeYearMonths months = ComputeSolsticeYearMonths(year);
    int first = 0;
    while (months.Months[first].Number != 1 || months.Months[first].Leap) ++first;
    const int32_t lunarYear = CivilDateOf(months.Months[first].Start.Day).Year;
    for (int m = 0; m < months.Count; ++m) {
      const int32_t expected = m < first ? (lunarYear == 1 ? -1 : lunarYear - 1) : lunarYear;
      EXPECT_EQ(months.Months[m].LunarYear, expected) << year << " " << NamesOf(months);
    }
  }
  EXPECT_EQ(ComputeSolsticeYearMonths(2034).Months[0].LunarYear, 2033);  // 闰冬月 of 癸丑
}

TEST(SolsticeYear, MonthHoldingADay) {
  const SolsticeYearMonths months = ComputeSolsticeYearMonths(2024);
  EXPECT_EQ(months.MonthHolding(ToDays({2024, 2, 10}).value()), 1);  // 正月初一
  EXPECT_EQ(months.MonthHolding(ToDays({2024, 2, 9}).value()), 0);
  EXPECT_EQ(months.MonthHolding(months.Months[0].Start.Day - std::chrono::days{1}), -1);
  EXPECT_EQ(months.MonthHolding(months.End), -1);
  EXPECT_EQ(months.MonthHolding(months.End - std::chrono::days{1}), 11);
}

}  // namespace
}  // namespace nongli
