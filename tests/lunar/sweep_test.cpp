// Sweeps over 1800..2200: every solar-term table is well formed, and the lunar year tables
// name every month as the solar-term tables do. The two are computed independently (the year
// tables from the summer solstice, the solar-term tables from the winter solstice, with
// different search starts), so agreement on every month's first day, number and leap mark is a
// strong check of both.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "astro/julian_day.h"
#include "lunar/year_table.h"
#include "lunar/lunar_date.h"
#include "lunar/names.h"
#include "lunar/solar_terms.h"
#include "report_lines.h"

namespace nongli {
namespace {

using testing_report::ReportLine;

constexpr int FirstYear = 1800, LastYear = 2200;

struct Report {
  SolarTermYear Year;
  std::vector<ReportLine> Lines;
};

// Tables of FirstYear - 1 .. LastYear + 1, computed once per program.
const std::map<int, Report>& Reports() {
  static const std::map<int, Report> reports = [] {
    const auto start = std::chrono::steady_clock::now();
    std::map<int, Report> all;
    for (int year = FirstYear - 1; year <= LastYear + 1; ++year) {
      Report& report = all[year];
      report.Year = ComputeSolarTermYear(year);
      const std::string text = SolarTermTableText(report.Year);
      std::string fault;
      if (!testing_report::SplitReport(text, report.Lines, fault)) ADD_FAILURE() << year << ": " << fault << "\n" << text;
    }
    std::printf("%zu solar-term tables in %.2f s\n", all.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return all;
  }();
  return reports;
}

std::string DateOfDay(LocalDay day) {
  const LocalDateTime d = JulianDayToLocalDate(JulianDayNumber(day));
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
  return text;
}

long DaysBetween(const std::string& from, const std::string& to) {
  const auto number = [](const std::string& d) {
    return JulianDayNumber(CivilDate{std::stoi(d.substr(0, 4)), std::stoi(d.substr(5, 2)), std::stoi(d.substr(8, 2))});
  };
  return number(to) - number(from);
}

TEST(SolarTermSweep, EveryTableFrom1800To2200IsWellFormed) {
  const std::string leapMark = "闰", monthMark = "月", longMark = "大", shortMark = "小";
  constexpr std::size_t Char = 3;  // bytes of one of these characters in UTF-8
  for (int year = FirstYear; year <= LastYear; ++year) {
    const Report& report = Reports().at(year);
    const std::vector<ReportLine>& lines = report.Lines;
    ASSERT_TRUE(lines.size() == 12 || lines.size() == 13) << year << " has " << lines.size() << " lines";
    ASSERT_EQ(lines.size(), report.Year.Rows.size()) << year;
    int leaps = 0;
    for (std::size_t j = 0; j < lines.size(); ++j) {
      const ReportLine& line = lines[j];
      const SolarTermRow& row = report.Year.Rows[j];
      const std::string where = std::to_string(year) + " line " + std::to_string(j) + " " + line.MonthText;
      EXPECT_EQ(line.MinorName, SolarTermNames[(2 * j + 17) % 24]) << where;
      EXPECT_EQ(line.MajorName, SolarTermNames[(2 * j + 18) % 24]) << where;
      ASSERT_EQ(line.MonthText.size(), 3 * Char) << where;
      const std::string stem = line.MonthText.substr(0, Char), mark = line.MonthText.substr(Char, Char);
      const std::string size = line.MonthText.substr(2 * Char, Char);
      EXPECT_TRUE(mark == monthMark || mark == leapMark) << where;
      leaps += mark == leapMark;
      EXPECT_EQ(mark == leapMark, row.Month.Leap) << where;
      EXPECT_EQ(stem, LunarMonthNames[static_cast<std::size_t>(row.Month.Number - 1)]) << where;

      // Stems follow one another; a leap month repeats the stem before it (冬 before line 0).
      const std::string previousStem = j == 0 ? std::string(LunarMonthNames[10]) : lines[j - 1].MonthText.substr(0, Char);
      std::size_t expected = 0;
      while (expected < 12 && LunarMonthNames[expected] != previousStem) ++expected;
      ASSERT_LT(expected, 12u) << where;
      if (mark != leapMark) expected = (expected + 1) % 12;
      EXPECT_EQ(stem, LunarMonthNames[expected]) << where;

      // 大 for 30 days, 小 for 29, up to the first day of the next month (next year's line 0).
      const std::string next = j + 1 < lines.size() ? lines[j + 1].MonthTime : Reports().at(year + 1).Lines[0].MonthTime;
      const long days = DaysBetween(line.MonthTime.substr(0, 10), next.substr(0, 10));
      EXPECT_TRUE(days == 29 || days == 30) << where << " lasts " << days;
      EXPECT_EQ(size, days == 30 ? longMark : shortMark) << where;
      EXPECT_EQ(row.Month.Days, days) << where;
      EXPECT_EQ(DateOfDay(row.Month.Day), line.MonthTime.substr(0, 10)) << where;
    }
    EXPECT_EQ(leaps, lines.size() == 13 ? 1 : 0) << year;
    EXPECT_EQ(lines.back().MonthText.substr(0, Char), LunarMonthNames[10]) << year;  // the winter-solstice month
    EXPECT_EQ(lines.front().MajorTime.substr(0, 4), std::to_string(year - 1));
  }
}

// Every month of every year table 1800..2200 begins on a first day listed in the solar-term
// tables, with the same number and the same leap mark; the year table's leap month is theirs.
TEST(LeapMonth, YearTablesAgreeWithSolarTermTablesFrom1800To2200) {
  struct ListedMonth {
    std::string Stem;
    bool Leap;
  };
  const std::string leapMark = "闰";
  std::map<std::string, ListedMonth> byFirstDay;
  for (const auto& [year, report] : Reports())
    for (const ReportLine& line : report.Lines)
      byFirstDay[line.MonthTime.substr(0, 10)] = {line.MonthText.substr(0, 3), line.MonthText.substr(3, 3) == leapMark};

  // On two threads, as the tables of long lists of dates are computed.
  const auto start = std::chrono::steady_clock::now();
  std::vector<LunarYearTable> tables(LastYear - FirstYear + 1);
  const auto compute = [&tables](std::size_t from) {
    for (std::size_t i = from; i < tables.size(); i += 2) tables[i] = ComputeLunarYearTable(FirstYear + static_cast<int>(i));
  };
  std::thread other(compute, 1);
  compute(0);
  other.join();
  std::printf("%zu year tables in %.2f s\n", tables.size(),
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  int leapYears = 0;
  for (const LunarYearTable& table : tables) {
    for (int k = 0; k < 24; ++k) {
      const LunarMonthEntry& month = table.Months[k];
      const std::string first = DateOfDay(month.FirstDay);
      const std::string where = std::to_string(table.CivilYear) + " month " + std::to_string(k) + " from " + first +
                                " " + LunarMonthName(month.Number, month.Leap);
      const auto found = byFirstDay.find(first);
      ASSERT_NE(found, byFirstDay.end()) << where << ": no solar-term table lists a month from that day";
      EXPECT_EQ(month.Leap, found->second.Leap) << where;
      EXPECT_EQ(LunarMonthNames[static_cast<std::size_t>(month.Number - 1)], found->second.Stem) << where;
      EXPECT_EQ(month.Leap, k == table.LeapIndex) << where;
    }
    leapYears += table.LeapIndex >= 0;
  }
  EXPECT_GT(leapYears, 200);  // a leap month every 2.7 years, and a table spans two
}

}  // namespace
}  // namespace nongli
