#include "lunar/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/solver.h"
#include "gb_text.h"
#include "report_lines.h"

namespace nongli {
namespace {

using testing_gb::Readable;
using testing_report::ReportLine;

std::vector<ReportLine> LinesOf(int year) {
  std::string text;
  BuildSolarTermReport(year, text);
  std::vector<ReportLine> lines;
  std::string fault;
  EXPECT_TRUE(testing_report::SplitReport(text, lines, fault)) << year << ": " << fault << "\n" << Readable(text);
  return lines;
}

TEST(SolarTermReport, FirstLineOf2024ByteByByte) {
  std::string text;
  BuildSolarTermReport(2024, text);
  const std::string first = text.substr(0, text.find('\n') + 1);
  ASSERT_EQ(first.size(), 4u + 2 + 19 + 1 + 4 + 2 + 19 + 1 + 6 + 2 + 19 + 2) << Readable(first);
  EXPECT_EQ(first.substr(0, 4), Gb("大雪"));
  EXPECT_EQ(first.substr(4, 2 + 8), ": 2023-12-");
  EXPECT_EQ(first.substr(25, 1), " ");
  EXPECT_EQ(first.substr(26, 4), Gb("冬至"));
  EXPECT_EQ(first.substr(30, 2 + 10), ": 2023-12-22");
  EXPECT_EQ(first.substr(51, 1), " ");
  EXPECT_EQ(first.substr(52, 6), Gb("腊月大"));
  EXPECT_EQ(first.substr(58, 2 + 10), ": 2024-01-11");
  EXPECT_EQ(first.substr(79), "\r\n");
}

// 2024 has no leap month; the month starts and lengths are those of the published calendar.
TEST(SolarTermReport, Year2024HasTwelveMonths) {
  const std::vector<ReportLine> lines = LinesOf(2024);
  ASSERT_EQ(lines.size(), 12u);
  const char* months[] = {"腊月大", "正月小", "二月大", "三月小", "四月小", "五月大",
                          "六月小", "七月大", "八月大", "九月小", "十月大", "冬月大"};
  const char* starts[] = {"2024-01-11", "2024-02-10", "2024-03-10", "2024-04-09", "2024-05-08", "2024-06-06",
                          "2024-07-06", "2024-08-04", "2024-09-03", "2024-10-03", "2024-11-01", "2024-12-01"};
  for (std::size_t j = 0; j < 12; ++j) {
    EXPECT_GB(lines[j].MonthText, months[j]) << "line " << j;
    EXPECT_EQ(lines[j].MonthTime.substr(0, 10), starts[j]) << "line " << j;
    EXPECT_EQ(lines[j].MinorName, SolarTermNames()[(2 * j + 17) % 24]) << "line " << j;
    EXPECT_EQ(lines[j].MajorName, SolarTermNames()[(2 * j + 18) % 24]) << "line " << j;
  }
  EXPECT_GB(lines[11].MinorName, "立冬");
  EXPECT_GB(lines[11].MajorName, "小雪");
}

struct LeapCase {
  int Year;
  std::size_t LeapLine;
  const char* LeapText;
  const char* LeapStart;
};

class SolarTermReportLeap : public ::testing::TestWithParam<LeapCase> {};

// A year with a leap month has 13 lines; the leap month repeats the stem before it, the last
// two months are 十 and 冬, and the last line carries 大雪 and 冬至 of December of the year.
TEST_P(SolarTermReportLeap, ThirteenLines) {
  const LeapCase& c = GetParam();
  const std::vector<ReportLine> lines = LinesOf(c.Year);
  ASSERT_EQ(lines.size(), 13u);
  const std::string leapMark = Gb("闰");
  for (std::size_t j = 0; j < lines.size(); ++j)
    EXPECT_EQ(lines[j].MonthText.substr(2, 2) == leapMark, j == c.LeapLine) << Readable(lines[j].MonthText);
  EXPECT_GB(lines[c.LeapLine].MonthText, c.LeapText);
  EXPECT_EQ(lines[c.LeapLine].MonthTime.substr(0, 10), c.LeapStart);
  if (c.LeapLine > 0) {
    EXPECT_EQ(lines[c.LeapLine].MonthText.substr(0, 2), lines[c.LeapLine - 1].MonthText.substr(0, 2));
  }
  EXPECT_GB(lines[11].MonthText.substr(0, 2), "十");
  EXPECT_GB(lines[12].MonthText.substr(0, 2), "冬");
  EXPECT_GB(lines[12].MinorName, "大雪");
  EXPECT_GB(lines[12].MajorName, "冬至");
  EXPECT_EQ(lines[12].MajorTime.substr(0, 8), std::to_string(c.Year) + "-12-");
}

INSTANTIATE_TEST_SUITE_P(Years, SolarTermReportLeap,
                         ::testing::Values(LeapCase{2023, 3, "二闰小", "2023-03-22"},
                                           LeapCase{2020, 5, "四闰小", "2020-05-23"},
                                           LeapCase{2034, 0, "冬闰小", "2033-12-22"}),
                         [](const auto& info) { return "Year" + std::to_string(info.param.Year); });

// In 2033 a month holds no major term, but the year has 12 months and so no leap month.
TEST(SolarTermReport, Year2033HasNoLeapMonth) {
  const std::vector<ReportLine> lines = LinesOf(2033);
  ASSERT_EQ(lines.size(), 12u);
  for (const ReportLine& line : lines) EXPECT_NE(line.MonthText.substr(2, 2), Gb("闰")) << Readable(line.MonthText);
}

TEST(SolarTermReport, AppendsToTheGivenText) {
  std::string text = "x";
  BuildSolarTermReport(2024, text);
  std::string alone;
  BuildSolarTermReport(2024, alone);
  EXPECT_EQ(text, "x" + alone);
}

// The minor-term column shows Terrestrial Time + 8 h, the major-term and new-moon columns civil
// UTC+8: the same moment found here by the solver reads later by delta-T in TT (74 s in 2024).
TEST(SolarTermReport, MinorTermsInTerrestrialTimeMajorTermsInCivilTime) {
  const std::vector<ReportLine> lines = LinesOf(2024);
  ASSERT_EQ(lines.size(), 12u);
  const auto text = [](double t, bool removeDeltaT) {
    JulianDayToCalendarFields(removeDeltaT, static_cast<double>(t + 2451545.0L + 1.0L / 3.0L));
    return FormatCalendarFields();
  };
  const double start = (2024 - 2000) * 365.2422 - 50 + 2 * 30.4;  // some weeks before 立春
  const double lichun = SolveAngleTime(SunKind, start, 315);
  const double yushui = SolveAngleTime(SunKind, start, 330);
  using testing_report::SecondsOfDay;
  EXPECT_NEAR(SecondsOfDay(lines[2].MinorTime), SecondsOfDay(text(lichun, false)), 1) << lines[2].MinorTime;
  EXPECT_NEAR(SecondsOfDay(text(lichun, false)) - SecondsOfDay(text(lichun, true)), 74, 1);
  EXPECT_NEAR(SecondsOfDay(lines[2].MajorTime), SecondsOfDay(text(yushui, true)), 1) << lines[2].MajorTime;
  EXPECT_EQ(lines[2].MinorTime.substr(0, 10), "2024-02-04");
  EXPECT_EQ(lines[2].MajorTime.substr(0, 10), "2024-02-19");
}

}  // namespace
}  // namespace nongli
