// Sweeps over 1800..2200: every solar-term report is well formed, and the lunar year tables
// name every month as the reports do. The two are computed independently (the tables from the
// summer solstice, the reports from the winter solstice, with different search starts), so
// agreement on every month's first day, stem and leap mark is a strong check of both.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "gb_text.h"
#include "lunar/bulk.h"
#include "lunar/report.h"
#include "report_lines.h"
#include "rtl/text.h"

namespace nongli {
namespace {

using testing_gb::Readable;
using testing_report::ReportLine;

constexpr int FirstYear = 1800, LastYear = 2200;

// Reports of FirstYear - 1 .. LastYear + 1, computed once per program.
const std::map<int, std::vector<ReportLine>>& Reports() {
  static const std::map<int, std::vector<ReportLine>> reports = [] {
    const auto start = std::chrono::steady_clock::now();
    std::map<int, std::vector<ReportLine>> all;
    for (int year = FirstYear - 1; year <= LastYear + 1; ++year) {
      std::string text, fault;
      BuildSolarTermReport(year, text);
      if (!testing_report::SplitReport(text, all[year], fault))
        ADD_FAILURE() << year << ": " << fault << "\n" << Readable(text);
    }
    std::printf("%zu reports in %.2f s\n", all.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return all;
  }();
  return reports;
}

std::string DateOfDay(double localDayNumber) {
  const LocalDateTime d = JulianDayToLocalDate(localDayNumber + 2451545.0L);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
  return text;
}

long DaysBetween(const std::string& from, const std::string& to) {
  const auto jd = [](const std::string& d) {
    return Floor(testing_gb::Jd(std::stoi(d.substr(0, 4)), std::stoi(d.substr(5, 2)), std::stoi(d.substr(8, 2))));
  };
  return jd(to) - jd(from);
}

TEST(ReportSweep, EveryReportFrom1800To2200IsWellFormed) {
  const std::string leapMark = Gb("闰"), monthMark = Gb("月"), longMark = Gb("大"), shortMark = Gb("小");
  const auto& stems = LunarMonthNames();
  for (int year = FirstYear; year <= LastYear; ++year) {
    const std::vector<ReportLine>& lines = Reports().at(year);
    ASSERT_TRUE(lines.size() == 12 || lines.size() == 13) << year << " has " << lines.size() << " lines";
    int leaps = 0;
    for (std::size_t j = 0; j < lines.size(); ++j) {
      const ReportLine& line = lines[j];
      const std::string where = std::to_string(year) + " line " + std::to_string(j) + " " + Readable(line.MonthText);
      EXPECT_EQ(line.MinorName, SolarTermNames()[(2 * j + 17) % 24]) << where;
      EXPECT_EQ(line.MajorName, SolarTermNames()[(2 * j + 18) % 24]) << where;
      const std::string stem = line.MonthText.substr(0, 2), mark = line.MonthText.substr(2, 2);
      const std::string size = line.MonthText.substr(4, 2);
      EXPECT_TRUE(mark == monthMark || mark == leapMark) << where;
      leaps += mark == leapMark;

      // Stems follow one another; a leap month repeats the stem before it (冬 before line 0).
      const std::string previousStem = j == 0 ? stems[10] : lines[j - 1].MonthText.substr(0, 2);
      std::size_t expected = 0;
      while (expected < 12 && stems[expected] != previousStem) ++expected;
      ASSERT_LT(expected, 12u) << where;
      if (mark != leapMark) expected = (expected + 1) % 12;
      EXPECT_EQ(stem, stems[expected]) << where;

      // 大 for 30 days, 小 for 29, up to the first day of the next month (next year's line 0).
      const std::string next = j + 1 < lines.size() ? lines[j + 1].MonthTime : Reports().at(year + 1)[0].MonthTime;
      const long days = DaysBetween(line.MonthTime.substr(0, 10), next.substr(0, 10));
      EXPECT_TRUE(days == 29 || days == 30) << where << " lasts " << days;
      EXPECT_EQ(size, days == 30 ? longMark : shortMark) << where;
    }
    EXPECT_EQ(leaps, lines.size() == 13 ? 1 : 0) << year;
    EXPECT_EQ(lines.back().MonthText.substr(0, 2), stems[10]) << year;  // the winter-solstice month
    EXPECT_EQ(lines.front().MajorTime.substr(0, 4), std::to_string(year - 1));
  }
}

// Every month of every table 1800..2200 begins on a first day listed in the reports, with the
// same stem and the same leap mark; the table's leap month is the report's.
TEST(LeapMonth, TablesAgreeWithReportsFrom1800To2200) {
  struct ReportMonth {
    std::string Stem;
    bool Leap;
  };
  const std::string leapMark = Gb("闰");
  std::map<std::string, ReportMonth> byFirstDay;
  for (const auto& [year, lines] : Reports())
    for (const ReportLine& line : lines)
      byFirstDay[line.MonthTime.substr(0, 10)] = {line.MonthText.substr(0, 2), line.MonthText.substr(2, 2) == leapMark};

  const auto start = std::chrono::steady_clock::now();
  const std::vector<LunarYearTableRecord> tables = ComputeLunarYears(FirstYear, LastYear);
  std::printf("%zu year tables in %.2f s\n", tables.size(),
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  int leapYears = 0;
  for (const LunarYearTableRecord& table : tables) {
    for (int k = 0; k < 24; ++k) {
      const std::string first = DateOfDay(table.NewMoonDay[k]);
      const std::string where = std::to_string(table.CachedYear) + " month " + std::to_string(k) + " from " + first +
                                " " + Readable(table.MonthName[k]);
      const auto found = byFirstDay.find(first);
      ASSERT_NE(found, byFirstDay.end()) << where << ": no report month begins that day";
      const std::string& name = table.MonthName[k];
      const bool leap = name.substr(0, 2) == leapMark;
      EXPECT_EQ(leap, found->second.Leap) << where;
      EXPECT_EQ(name.substr(leap ? 2 : 0, 2), found->second.Stem) << where;
      EXPECT_EQ(leap, k == table.LeapIndex) << where;
    }
    leapYears += table.LeapIndex >= 0;
  }
  EXPECT_GT(leapYears, 200);  // a leap month every 2.7 years, and a table spans two
}

}  // namespace
}  // namespace nongli
