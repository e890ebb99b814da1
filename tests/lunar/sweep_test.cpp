// Sweeps over 1800..2200: every solar-term table is well formed; the lunar dates of the days
// agree with the table's months; every event falls on the same day in the table's text, its
// civil moment and the model. And over the whole range, every solstice year follows the rule,
// and every civil year lists the solar terms of its days.
#include <gtest/gtest.h>

#include "printers.h"

#include "base/years.h"
#include "lunar/calendar_store.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nongli/date.h>
#include "astro/local_day.h"
#include <nongli/calendar.h>
#include <nongli/lunar_date.h>
#include <nongli/names.h>
#include "lunar/solar_terms.h"
#include "report_lines.h"
#include "view/cell_names.h"
#include "view/month_view.h"
#include "view/solar_term_table.h"

namespace nongli {
namespace {

using testing_report::ReportLine;

constexpr int FirstYear = 1800, LastYear = 2200;

struct Report {
  SolsticeYear Year;
  std::vector<SolarTermRow> Rows;
  std::vector<ReportLine> Lines;
};

const LunarCalendar& SharedCalendar() {
  static LunarCalendar calendar;
  return calendar;
}

// Tables of FirstYear - 1 .. LastYear + 1, computed once per program.
const std::map<int, Report>& Reports() {
  static const std::map<int, Report> reports = [] {
    const auto start = std::chrono::steady_clock::now();
    std::map<int, Report> all;
    for (int year = FirstYear - 1; year <= LastYear + 1; ++year) {
      Report& report = all[year];
      report.Year = SolsticeYearOf(SharedCalendar(), year).value();
      report.Rows = SolarTermRows(report.Year);
      const std::string text = SolarTermTableText(report.Year, Names());
      std::string fault;
      if (!testing_report::SplitReport(text, report.Lines, fault)) ADD_FAILURE() << year << ": " << fault << "\n" << text;
    }
    std::printf("%zu solar-term tables in %.2f s\n", all.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return all;
  }();
  return reports;
}

std::string DateOfDay(sys_days day) { return IsoDateText(CivilDateOf(day)); }

long DaysBetween(const std::string& from, const std::string& to) {
  const auto number = [](const std::string& d) {
    return ToDays(CivilDate{std::stoi(d.substr(0, 4)), std::stoi(d.substr(5, 2)), std::stoi(d.substr(8, 2))}).value();
  };
  return (number(to) - number(from)).count();
}

TEST(SolarTermSweep, EveryTableFrom1800To2200IsWellFormed) {
  const std::string leapMark = "闰", monthMark = "月", longMark = "大", shortMark = "小";
  constexpr std::size_t Char = 3;  // bytes of one of these characters in UTF-8
  for (int year = FirstYear; year <= LastYear; ++year) {
    const Report& report = Reports().at(year);
    const std::vector<ReportLine>& lines = report.Lines;
    ASSERT_TRUE(lines.size() == 12 || lines.size() == 13) << year << " has " << lines.size() << " lines";
    ASSERT_EQ(lines.size(), report.Rows.size()) << year;
    const auto months = StoreOf(SharedCalendar()).Months(year);
    const auto terms = StoreOf(SharedCalendar()).Terms(year);
    int leaps = 0;
    for (std::size_t j = 0; j < lines.size(); ++j) {
      const ReportLine& line = lines[j];
      const SolarTermRow& row = report.Rows[j];
      const std::string where = std::to_string(year) + " line " + std::to_string(j) + " " + line.MonthText;
      EXPECT_EQ(line.MinorName, Names().Of(SolsticeYearTerms::TermAt(2 * j))) << where;
      EXPECT_EQ(line.MajorName, Names().Of(static_cast<SolarTerm>((2 * j + 18) % 24))) << where;
      ASSERT_EQ(line.MonthText.size(), 3 * Char) << where;
      const std::string stem = line.MonthText.substr(0, Char), mark = line.MonthText.substr(Char, Char);
      const std::string size = line.MonthText.substr(2 * Char, Char);
      EXPECT_TRUE(mark == monthMark || mark == leapMark) << where;
      leaps += mark == leapMark;
      EXPECT_EQ(mark == leapMark, row.Month.Leap) << where;
      EXPECT_EQ(stem, Names().LunarMonthStem(row.Month.Number).value()) << where;

      // Stems follow one another; a leap month repeats the stem before it (冬 before line 0).
      const std::string previousStem = j == 0 ? Names().LunarMonthStem(10 + 1).value() : lines[j - 1].MonthText.substr(0, Char);
      std::size_t expected = 0;
      while (expected < 12 && Names().LunarMonthStem(static_cast<int>(expected) + 1).value() != previousStem) ++expected;
      ASSERT_LT(expected, 12u) << where;
      if (mark != leapMark) expected = (expected + 1) % 12;
      EXPECT_EQ(stem, Names().LunarMonthStem(static_cast<int>(expected) + 1).value()) << where;

      // 大 for 30 days, 小 for 29, up to the first day of the next month (next year's line 0).
      const std::string next = j + 1 < lines.size() ? lines[j + 1].MonthTime : Reports().at(year + 1).Lines[0].MonthTime;
      const long days = DaysBetween(line.MonthTime.substr(0, 10), next.substr(0, 10));
      EXPECT_TRUE(days == 29 || days == 30) << where << " lasts " << days;
      EXPECT_EQ(size, days == 30 ? longMark : shortMark) << where;
      EXPECT_EQ(row.Month.Days, days) << where;
      // One day for each event: the table's date, the civil moment's and the model's.
      const CalendarEvent& minor = terms->Terms[2 * j];
      const CalendarEvent& major = terms->Terms[2 * j + 1];
      const CalendarEvent& start = months->Months[j].Start;
      EXPECT_EQ(DateOfDay(start.Day), line.MonthTime.substr(0, 10)) << where;
      EXPECT_EQ(DateOfDay(minor.Day), line.MinorTime.substr(0, 10)) << where;
      EXPECT_EQ(DateOfDay(major.Day), line.MajorTime.substr(0, 10)) << where;
      EXPECT_EQ(IsoDateText(row.Month.NewMoon.Date()), line.MonthTime.substr(0, 10)) << where;
      EXPECT_EQ(IsoDateText(row.Minor.Time.Date()), line.MinorTime.substr(0, 10)) << where;
      EXPECT_EQ(IsoDateText(row.Major.Time.Date()), line.MajorTime.substr(0, 10)) << where;
    }
    EXPECT_EQ(leaps, lines.size() == 13 ? 1 : 0) << year;
    EXPECT_EQ(lines.back().MonthText.substr(0, Char), Names().LunarMonthStem(static_cast<int>(10) + 1).value()) << year;  // the winter-solstice month
    EXPECT_EQ(lines.front().MajorTime.substr(0, 4), std::to_string(year - 1));
  }
}

// The lunar date of every day of 1800..2200 is that of a month the tables list: the day of a
// listed first day is day 1 of that month, with its number, leap mark and length, the day
// before it the last day of the month before.
TEST(SolarTermSweep, EveryDayFrom1800To2200LiesInAListedMonth) {
  LunarCalendar calendar;
  long checked = 0;
  for (int year = FirstYear; year <= LastYear; ++year) {
    for (const SolarTermRow& row : Reports().at(year).Rows) {
      const sys_days first = row.Month.NewMoon.Day();
      const LunarDate lunar = calendar.DateOf(first).value();
      const std::string where =
          DateOfDay(first) + " " + MonthStart(row.Month.Number, row.Month.Leap, row.Month.Days, Names());
      EXPECT_EQ(lunar, (LunarDate{row.Month.LunarYear, row.Month.Number, row.Month.Leap, 1, row.Month.Days})) << where;
      const LunarDate last = calendar.DateOf(first + std::chrono::days{row.Month.Days - 1}).value();
      EXPECT_EQ(last.Day, row.Month.Days) << where;
      const LunarDate before = calendar.DateOf(first - std::chrono::days{1}).value();
      EXPECT_EQ(before.Day, before.MonthDays) << where;
      ++checked;
    }
  }
  EXPECT_GT(checked, (LastYear - FirstYear + 1) * 12);
}

// Over every solstice year of the range: 13 months exactly when the thirteenth new moon comes
// by the day of the winter solstice, then the first month without a major term leap; the
// months numbered on from 冬, a leap month repeating the number before it.
TEST(SolsticeYearSweep, EveryYearFollowsTheRule) {
#ifdef NONGLI_SANITIZED
  constexpr int Every = 37;
#else
  constexpr int Every = 1;
#endif
  LunarCalendar calendar;
  int leapYears = 0, years = 0;
  for (int32_t year = -4711; year <= 10000; year += Every) {
    const auto months = StoreOf(calendar).Months(year);
    const auto terms = StoreOf(calendar).Terms(year);
    const std::string where = std::to_string(year);
    const sys_days winter = terms->Terms[25].Day;
    const sys_days thirteenth = months->Count == 13 ? months->Months[12].Start.Day : months->End;
    ASSERT_EQ(months->Count == 13, thirteenth <= winter) << where;
    ASSERT_LE(months->Months[months->Count - 1].Start.Day, winter) << where;
    ASSERT_GT(months->End, winter) << where;
    int expectedLeap = -1;
    if (months->Count == 13) {
      for (int m = 0; m < 13 && expectedLeap < 0; ++m) {
        const sys_days first = months->Months[m].Start.Day, next = m < 12 ? months->Months[m + 1].Start.Day : months->End;
        bool holds = false;
        for (int k = 1; k < TermsOfSolsticeYear; k += 2) holds = holds || (terms->Terms[k].Day >= first && terms->Terms[k].Day < next);
        if (!holds) expectedLeap = m;
      }
      ++leapYears;
    }
    ASSERT_EQ(months->Leap(), expectedLeap) << where;
    int number = 11;
    for (int m = 0; m < months->Count; ++m) {
      if (m != expectedLeap) number = number % 12 + 1;
      ASSERT_EQ(months->Months[m].Number, number) << where << " month " << m;
    }
    ++years;
  }
  EXPECT_GT(leapYears, years * 35 / 100);  // 7 leap months in 19 years
  EXPECT_LT(leapYears, years * 39 / 100);
}

// Over the whole range, each civil year lists exactly the model's terms whose UTC+8 day lies in
// it (looked for in the five solstice years around it), in date order, each the next of the
// cycle; 24 from 小寒 to 冬至 in 1583..9255, and elsewhere 23 only in a year of 365 days or
// fewer, 25 only in one of 366. The counts are those solar_terms.h states.
TEST(SolarTermsSweep, EveryYearListsTheTermsOfItsDays) {
#ifdef NONGLI_SANITIZED
  constexpr int Every = 37;
#else
  constexpr int Every = 1;
#endif
  LunarCalendar calendar;
  std::map<int, int> julian, gregorian;  // years by their number of terms, 1582 apart
  int checked = 0;
  for (int32_t year = FirstCivilYear; year <= LastCivilYear; year += Every) {
    if (year == 0) continue;
    const std::string where = std::to_string(year);
    const sys_days first = ToDays({year, 1, 1}).value(), last = ToDays({year, 12, 31}).value();
    std::vector<SolarTermEvent> expected;
    for (int32_t solsticeYear = AstronomicalYear(year) - 2; solsticeYear <= AstronomicalYear(year) + 2; ++solsticeYear) {
      const auto terms = StoreOf(calendar).Terms(solsticeYear);
      for (int k = 0; k < 24; ++k) {
        if (terms->Terms[k].Day >= first && terms->Terms[k].Day <= last) {
          expected.push_back({SolsticeYearTerms::TermAt(k), CivilMomentOf(terms->Terms[k])});
        }
      }
    }
    const std::vector<SolarTermEvent> listed = SolarTermsOfYear(calendar, year).value();
    ASSERT_EQ(listed.size(), expected.size()) << where;
    for (std::size_t i = 0; i < listed.size(); ++i) {
      ASSERT_EQ(listed[i].Term, expected[i].Term) << where << " term " << i;
      ASSERT_EQ(listed[i].Time, expected[i].Time) << where << " term " << i;
      ASSERT_EQ(listed[i].Time.Date(), expected[i].Time.Date()) << where << " term " << i;
      if (i > 0) {
        ASSERT_LT(listed[i - 1].Time, listed[i].Time) << where << " term " << i;
        ASSERT_EQ(static_cast<int>(listed[i].Term), (static_cast<int>(listed[i - 1].Term) + 1) % 24) << where << " term " << i;
      }
    }
    const auto length = (last - first).count() + 1;
    const std::size_t count = listed.size();
    ASSERT_TRUE(count == 24 || (count == 23 && length <= 365) || (count == 25 && length == 366)) << where << ": " << count;
    if (year >= 1583 && year <= 9255) {
      ASSERT_EQ(count, 24u) << where;
      ASSERT_EQ(listed.front().Term, SolarTerm::XiaoHan) << where;
      ASSERT_EQ(listed.back().Term, SolarTerm::DongZhi) << where;
    }
    if (year != 1582) ++(year < 1582 ? julian : gregorian)[static_cast<int>(count)];
    ++checked;
  }
  EXPECT_GT(checked, (LastCivilYear - FirstCivilYear) / Every - 1);
  if (Every == 1) {
    EXPECT_EQ(julian[23], 79);
    EXPECT_EQ(julian[25], 82);
    EXPECT_EQ(gregorian[23], 108);
    EXPECT_EQ(gregorian[25], 108);
    EXPECT_EQ(gregorian[24], LastCivilYear - 1582 - 216);
  }
}

}  // namespace
}  // namespace nongli
