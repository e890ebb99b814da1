// The solar-term table: its rows from the solstice year, their text and byte layout, and the
// civil moments every column shows.
#include "view/solar_term_table.h"
#include "view/cell_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <nongli/date.h>
#include <nongli/festivals.h>
#include "astro/delta_t.h"
#include "astro/local_day.h"
#include "astro/solver.h"
#include "lunar/calendar_store.h"
#include "lunar/solar_terms.h"
#include "view/encoding.h"
#include "view/month_view.h"
#include <nongli/names.h>
#include "report_lines.h"

namespace nongli {
namespace {

using testing_report::ReportLine;

SolsticeYear TableOf(int32_t year) {
  LunarCalendar calendar;
  return SolsticeYearOf(calendar, year).value();
}

std::string TextOf(const SolsticeYear& year) { return SolarTermTableText(year, Names()); }

std::string MonthText(const LunarMonthInfo& month) {
  return MonthStart(month.Number, month.Leap, month.Days, Names());
}

std::vector<ReportLine> LinesOf(const SolsticeYear& year) {
  const std::string text = TextOf(year);
  std::vector<ReportLine> lines;
  std::string fault;
  EXPECT_TRUE(testing_report::SplitReport(text, lines, fault)) << year.Year << ": " << fault << "\n" << text;
  return lines;
}

TEST(SolarTermTable, FirstLineOf2024ByteByByte) {
  const std::string text = Utf8ToGb2312(TextOf(TableOf(2024)));
  const std::string first = text.substr(0, text.find('\n') + 1);
  ASSERT_EQ(first.size(), 4u + 2 + 19 + 1 + 4 + 2 + 19 + 1 + 6 + 2 + 19 + 2) << Gb2312ToUtf8(first);
  EXPECT_EQ(first.substr(0, 4), Utf8ToGb2312("大雪"));
  EXPECT_EQ(first.substr(4, 2 + 8), ": 2023-12-");
  EXPECT_EQ(first.substr(25, 1), " ");
  EXPECT_EQ(first.substr(26, 4), Utf8ToGb2312("冬至"));
  EXPECT_EQ(first.substr(30, 2 + 10), ": 2023-12-22");
  EXPECT_EQ(first.substr(51, 1), " ");
  EXPECT_EQ(first.substr(52, 6), Utf8ToGb2312("腊月大"));
  EXPECT_EQ(first.substr(58, 2 + 10), ": 2024-01-11");
  EXPECT_EQ(first.substr(79), "\r\n");
}

// 2024 has no leap month; the month starts and lengths are those of the published calendar.
TEST(SolarTermTable, Year2024HasTwelveMonths) {
  const SolsticeYear year = TableOf(2024);
  EXPECT_EQ(year.Year, 2024);
  const std::vector<SolarTermRow> rows = SolarTermRows(year);
  ASSERT_EQ(rows.size(), 12u);
  const std::vector<ReportLine> lines = LinesOf(year);
  ASSERT_EQ(lines.size(), 12u);
  const char* months[] = {"腊月大", "正月小", "二月大", "三月小", "四月小", "五月大",
                          "六月小", "七月大", "八月大", "九月小", "十月大", "冬月大"};
  const char* starts[] = {"2024-01-11", "2024-02-10", "2024-03-10", "2024-04-09", "2024-05-08", "2024-06-06",
                          "2024-07-06", "2024-08-04", "2024-09-03", "2024-10-03", "2024-11-01", "2024-12-01"};
  for (std::size_t j = 0; j < 12; ++j) {
    const SolarTermRow& row = rows[j];
    EXPECT_EQ(lines[j].MonthText, months[j]) << "line " << j;
    EXPECT_EQ(MonthText(row.Month), months[j]) << "line " << j;
    EXPECT_EQ(row.Month.Number, j == 0 ? 12 : static_cast<int>(j)) << "line " << j;
    EXPECT_FALSE(row.Month.Leap) << "line " << j;
    EXPECT_EQ(lines[j].MonthTime.substr(0, 10), starts[j]) << "line " << j;
    EXPECT_EQ(IsoDateText(row.Month.NewMoon.Date()), starts[j]) << "line " << j;
    EXPECT_EQ(row.Minor.Term, SolsticeYearTerms::TermAt(2 * j)) << "line " << j;
    EXPECT_EQ(row.Major.Term, static_cast<SolarTerm>((2 * j + 18) % 24)) << "line " << j;
    EXPECT_EQ(lines[j].MinorName, Names().Of(SolsticeYearTerms::TermAt(2 * j))) << "line " << j;
    EXPECT_EQ(lines[j].MajorName, Names().Of(static_cast<SolarTerm>((2 * j + 18) % 24))) << "line " << j;
  }
  EXPECT_EQ(lines[11].MinorName, "立冬");
  EXPECT_EQ(lines[11].MajorName, "小雪");
}

struct LeapCase {
  int Year;
  std::size_t LeapLine;
  const char* LeapText;
  const char* LeapStart;
};

void PrintTo(const LeapCase& c, std::ostream* out) { *out << c.Year << ": " << c.LeapText << " from " << c.LeapStart; }

class SolarTermTableLeap : public ::testing::TestWithParam<LeapCase> {};

// A year with a leap month has 13 lines; the leap month repeats the stem before it, the last
// two months are 十 and 冬, and the last line carries 大雪 and 冬至 of December of the year.
TEST_P(SolarTermTableLeap, ThirteenLines) {
  const LeapCase& c = GetParam();
  const SolsticeYear year = TableOf(c.Year);
  ASSERT_EQ(year.Months.size(), 13u);
  const std::vector<ReportLine> lines = LinesOf(year);
  ASSERT_EQ(lines.size(), 13u);
  for (std::size_t j = 0; j < lines.size(); ++j) {
    EXPECT_EQ(lines[j].MonthText.find("闰") != std::string::npos, j == c.LeapLine) << lines[j].MonthText;
    EXPECT_EQ(year.Months[j].Leap, j == c.LeapLine) << j;
  }
  EXPECT_EQ(lines[c.LeapLine].MonthText, c.LeapText);
  EXPECT_EQ(lines[c.LeapLine].MonthTime.substr(0, 10), c.LeapStart);
  if (c.LeapLine > 0) {
    EXPECT_EQ(lines[c.LeapLine].MonthText.substr(0, 3), lines[c.LeapLine - 1].MonthText.substr(0, 3));
    EXPECT_EQ(year.Months[c.LeapLine].Number, year.Months[c.LeapLine - 1].Number);
  }
  EXPECT_EQ(lines[11].MonthText.substr(0, 3), "十");
  EXPECT_EQ(lines[12].MonthText.substr(0, 3), "冬");
  EXPECT_EQ(year.Months[12].Number, 11);
  EXPECT_EQ(lines[12].MinorName, "大雪");
  EXPECT_EQ(lines[12].MajorName, "冬至");
  EXPECT_EQ(lines[12].MajorTime.substr(0, 8), std::to_string(c.Year) + "-12-");
}

INSTANTIATE_TEST_SUITE_P(Years, SolarTermTableLeap,
                         ::testing::Values(LeapCase{2023, 3, "二闰小", "2023-03-22"},
                                           LeapCase{2020, 5, "四闰小", "2020-05-23"},
                                           LeapCase{2034, 0, "冬闰小", "2033-12-22"}),
                         [](const auto& info) { return "Year" + std::to_string(info.param.Year); });

// In 2033 a month holds no major term, but the year has 12 months and so no leap month.
TEST(SolarTermTable, Year2033HasNoLeapMonth) {
  const SolsticeYear year = TableOf(2033);
  ASSERT_EQ(year.Months.size(), 12u);
  for (const LunarMonthInfo& month : year.Months) EXPECT_FALSE(month.Leap) << MonthText(month);
  for (const ReportLine& line : LinesOf(year)) EXPECT_EQ(line.MonthText.find("闰"), std::string::npos) << line.MonthText;
}

// The text is the rows, one line each, in their order: fewer rows give the first lines.
TEST(SolarTermTable, TextIsTheRowsInOrder) {
  SolsticeYear year = TableOf(2024);
  const std::string whole = TextOf(year);
  EXPECT_EQ(TextOf(TableOf(2024)), whole);
  year.Months.resize(5);
  const std::string part = TextOf(year);
  EXPECT_EQ(whole.substr(0, part.size()), part);
  EXPECT_EQ(std::count(part.begin(), part.end(), '\n'), 5);
  year.Months.clear();
  EXPECT_EQ(TextOf(year), "");
}

// Every column shows UTC+8 civil time, delta-T taken off: 立春 2024 at 16:26:56, not at the
// 16:28:10 that Terrestrial Time + 8 h reads, 74 s later.
TEST(SolarTermTable, EveryColumnInCivilTime) {
  LunarCalendar calendar;
  const SolsticeYear year = SolsticeYearOf(calendar, 2024).value();
  const std::vector<ReportLine> lines = LinesOf(year);
  ASSERT_EQ(lines.size(), 12u);
  // The moments the solver finds, read as UTC+8 civil time and as Terrestrial Time + 8 h.
  const auto secondsOfDay = [](double t, bool civil) {
    const long double days = t + 0.5L + 1.0L / 3 - (civil ? DeltaTDays(t) : 0.0);
    return static_cast<int>(std::floor((days - std::floor(days)) * 86400 + 0.5));
  };
  const double start = (2024 - 2000) * 365.2422 - 50 + 2 * 30.4;  // some weeks before 立春
  const double lichun = SolveAngleTime(Body::Sun, TtMoment{start}, 315).Moment.Days;
  const double yushui = SolveAngleTime(Body::Sun, TtMoment{start}, 330).Moment.Days;
  using testing_report::SecondsOfDay;
  EXPECT_EQ(lines[2].MinorTime, "2024-02-04 16:26:56");
  EXPECT_NEAR(SecondsOfDay(lines[2].MinorTime), secondsOfDay(lichun, true), 1) << lines[2].MinorTime;
  EXPECT_NEAR(secondsOfDay(lichun, false) - secondsOfDay(lichun, true), 74, 1);
  EXPECT_NEAR(SecondsOfDay(lines[2].MajorTime), secondsOfDay(yushui, true), 1) << lines[2].MajorTime;
  EXPECT_EQ(lines[2].MajorTime.substr(0, 10), "2024-02-19");
  const auto terms = StoreOf(calendar).Terms(2024);
  EXPECT_NEAR(terms->Terms[4].Moment.Days, lichun, 1e-6);
  EXPECT_NEAR(terms->Terms[5].Moment.Days, yushui, 1e-6);
  const CivilMoment moment = year.Terms[4].Time;
  EXPECT_EQ(moment, CivilMomentOf(terms->Terms[4]));
  EXPECT_EQ(TableTimeText(moment), lines[2].MinorTime);
  EXPECT_EQ(IsoDateText(moment.Date()), "2024-02-04");
  EXPECT_EQ(moment.Time().Hour * 3600 + moment.Time().Minute * 60 + moment.Time().Second, SecondsOfDay(lines[2].MinorTime));
}

// The year as it comes, astronomical (0 is 1 BC) and without leading zeros; the other fields
// with two digits.
TEST(SolarTermTable, TimeText) {
  const struct {
    CivilDate Date;
    int Hour, Minute, Second;
    const char* Text;
  } cases[] = {
      {{2024, 2, 4}, 16, 26, 53, "2024-02-04 16:26:53"}, {{2024, 12, 31}, 23, 59, 59, "2024-12-31 23:59:59"},
      {{-1, 12, 31}, 12, 0, 0, "0-12-31 12:00:00"},      {{-722, 1, 10}, 0, 0, 0, "-721-01-10 00:00:00"},
      {{5, 10, 10}, 10, 10, 10, "5-10-10 10:10:10"},      {{9999, 1, 1}, 1, 2, 3, "9999-01-01 01:02:03"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TableTimeText(CivilMoment::FromLocal(c.Date, {c.Hour, c.Minute, c.Second}).value()), c.Text);
  }
}

// 2083's 立春 comes three minutes before midnight of 3 February in civil time (and after it in
// Terrestrial Time): one moment, one day, in the table and in the civil moment alike.
TEST(SolarTermTable, OneDayForATermNearMidnight) {
  LunarCalendar calendar;
  const SolsticeYear year = SolsticeYearOf(calendar, 2083).value();
  const SolarTermEvent lichun = SolarTermRows(year)[2].Minor;
  ASSERT_EQ(lichun.Term, SolarTerm::LiChun);
  EXPECT_EQ(TableTimeText(lichun.Time), "2083-02-03 23:57:55");
  EXPECT_EQ(IsoDateText(CivilDateOf(StoreOf(calendar).Terms(2083)->Terms[4].Day)), "2083-02-03");
  EXPECT_EQ(IsoDateText(lichun.Time.Date()), "2083-02-03");
  bool listed = false;
  for (const SolarTermEvent& term : SolarTermsOfYear(calendar, 2083).value()) {
    if (term.Term == SolarTerm::LiChun) listed = (TableTimeText(term.Time) == "2083-02-03 23:57:55");
  }
  EXPECT_TRUE(listed);
}

// A year lists the terms of its days: 24 from 小寒 to 冬至 as in 2024; 23 in 1582, whose ten
// days lost to the reform held 小寒; in 9256 小寒 on 1 January and again on 31 December; 9999
// begins with 大寒 (its 小寒 falls on 9998-12-31); -4712, with the Julian calendar a month ahead
// of the seasons, runs from 大雪 to 小雪. EventsOfYear lists the same terms.
TEST(SolarTermsOfYear, TermsOfTheYearsDays) {
  LunarCalendar calendar;
  const struct {
    int32_t Year;
    std::size_t Count;
    SolarTerm First, Last;
    const char* FirstDay;
    const char* LastDay;
  } cases[] = {
      {2024, 24, SolarTerm::XiaoHan, SolarTerm::DongZhi, "2024-01-06", "2024-12-21"},
      {1582, 23, SolarTerm::DaHan, SolarTerm::DongZhi, "1582-01-10", "1582-12-22"},
      {9256, 25, SolarTerm::XiaoHan, SolarTerm::XiaoHan, "9256-01-01", "9256-12-31"},
      {9999, 23, SolarTerm::DaHan, SolarTerm::DongZhi, "9999-01-16", "9999-12-16"},
      {-4712, 24, SolarTerm::DaXue, SolarTerm::XiaoXue, "-4712-01-09", "-4712-12-25"},
  };
  for (const auto& c : cases) {
    const std::vector<SolarTermEvent> terms = SolarTermsOfYear(calendar, c.Year).value();
    ASSERT_EQ(terms.size(), c.Count) << c.Year;
    EXPECT_EQ(terms.front().Term, c.First) << c.Year;
    EXPECT_EQ(terms.back().Term, c.Last) << c.Year;
    EXPECT_EQ(IsoDateText(terms.front().Time.Date()), c.FirstDay) << c.Year;
    EXPECT_EQ(IsoDateText(terms.back().Time.Date()), c.LastDay) << c.Year;
    if (c.Year >= 1) {  // the years EventsOfYear takes
      std::size_t events = 0;
      for (const YearEvent& event : EventsOfYear(calendar, c.Year).value()) events += std::holds_alternative<SolarTermEvent>(event.What) ? 1 : 0;
      EXPECT_EQ(events, c.Count) << c.Year;
    }
  }
  EXPECT_EQ(SolarTermsOfYear(calendar, 9998).value().back().Time.Date(), (CivilDate{9998, 12, 31}));
  EXPECT_EQ(SolarTermsOfYear(calendar, 9998).value().back().Term, SolarTerm::XiaoHan);
  for (const int32_t year : {INT32_MIN, -4713, 10000, INT32_MAX}) {
    const auto terms = SolarTermsOfYear(calendar, year);
    ASSERT_FALSE(terms.ok()) << year;
    EXPECT_EQ(terms.error().Code, ErrorCode::OutOfRange);
    EXPECT_EQ(terms.error().Message, "year " + std::to_string(year) + " lies outside the years -4712 to 9999");
  }
  // Year 0 is no year at all, not one outside the range.
  EXPECT_EQ(SolarTermsOfYear(calendar, 0).error().Code, ErrorCode::InvalidDate);
  EXPECT_EQ(SolarTermsOfYear(calendar, 0).error().Message, "there is no year 0");
}

// A moment that rounds up to the next midnight stays on its own day.
TEST(CivilMoment, StaysOnTheDayOfItsEvent) {
  LunarCalendar calendar;
  CalendarEvent event = StoreOf(calendar).Terms(2024)->Terms[4];
  event.Moment.Days += (24 * 3600 - (16 * 3600 + 26 * 60 + 56)) / 86400.0 - 0.3 / 86400;  // 23:59:59.7 or so
  event.Day = LocalDayOf(event.Moment);
  const CivilMoment moment = CivilMomentOf(event);
  EXPECT_EQ(moment.Date(), CivilDateOf(event.Day));
  EXPECT_EQ(moment.Time(), (TimeOfDay{23, 59, 59}));
}

// In the GB2312 form the heading's columns begin where the lines' do.
TEST(SolarTermTable, HeadingAndTitle) {
  EXPECT_EQ(SolarTermTableTitle(2024, Voice()), "2024年24节气时辰表：");
  EXPECT_EQ(SolarTermTableTitle(-100, Voice()), "-100年24节气时辰表：");
  const std::string heading = Utf8ToGb2312(SolarTermTableHeading(Voice()));
  const std::string name = Utf8ToGb2312("节气"), time = Utf8ToGb2312("节气的阳历时间");
  EXPECT_EQ(heading.substr(testing_report::MinorColumn, 4), name);
  EXPECT_EQ(heading.substr(testing_report::MinorColumn + 6, 14), time);
  EXPECT_EQ(heading.substr(testing_report::MajorColumn, 4), name);
  EXPECT_EQ(heading.substr(testing_report::MajorColumn + 6, 14), time);
  EXPECT_EQ(heading.substr(testing_report::MonthColumn, 4), Utf8ToGb2312("月份"));
}

}  // namespace
}  // namespace nongli
