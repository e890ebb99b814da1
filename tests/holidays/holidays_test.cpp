// The shipped arrangements against the notices' own words, and the answers built on them.
#include <nongli/holidays.h>
#include <nongli/names.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "printers.h"

namespace nongli {
namespace {

CivilDate Date(const std::string& iso) {
  return {std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2))};
}

const HolidayCalendar& Shipped() {
  static const HolidayCalendar calendar;
  return calendar;
}

TEST(Holidays, DaysAsTheNoticesArrangeThem) {
  std::ifstream in(NONGLI_HOLIDAY_CASES);
  ASSERT_TRUE(in);
  const Names names;
  int cases = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string date, kind, holiday;
    std::getline(fields, date, '\t');
    std::getline(fields, kind, '\t');
    std::getline(fields, holiday, '\t');
    const DayStatus status = Shipped().StatusOf(Date(date)).value();
    EXPECT_TRUE(status.Known) << date;
    const DayKind expected = kind == "off" ? DayKind::DayOff : kind == "work" ? DayKind::MakeUpWorkday : DayKind::Ordinary;
    EXPECT_EQ(status.Kind, expected) << date;
    EXPECT_EQ(status.Workday, kind != "off") << date;
    EXPECT_EQ(status.Item ? names.Of(*status.Item) : "-", holiday) << date;
    ++cases;
  }
  EXPECT_GT(cases, 10);
}

// Every year of 2001, 2006 and 2007 to 2026 is held; each make-up workday is a Saturday or
// Sunday; each year's days lie in it or in the December before; every holiday of the law in
// force but 抗战胜利纪念日 has days off every year.
TEST(Holidays, ShippedYearsAreWellFormed) {
  std::vector<int32_t> years = {2001, 2006};
  for (int32_t year = 2007; year <= 2026; ++year) years.push_back(year);
  EXPECT_EQ(Shipped().KnownYears(), years);
  for (const int32_t year : years) {
    SCOPED_TRACE(year);
    ASSERT_TRUE(Shipped().Knows(year));
    const HolidayYear arranged = Shipped().YearOf(year).value();
    ASSERT_FALSE(arranged.Notices.empty());
    EXPECT_NE(arranged.Notices[0].Title.find("关于" + std::to_string(year) + "年"), std::string::npos);
    std::vector<bool> holidays(8, false);
    for (const ArrangedDay& day : arranged.Days) {
      EXPECT_TRUE(day.Date.Year == year || (day.Date.Year == year - 1 && day.Date.Month == 12)) << IsoDateText(day.Date);
      const std::chrono::weekday weekday{ToDays(day.Date).value()};
      if (day.Kind == DayKind::MakeUpWorkday) {
        EXPECT_TRUE(weekday == std::chrono::Saturday || weekday == std::chrono::Sunday) << IsoDateText(day.Date);
      }
      if (day.Kind == DayKind::DayOff) {
        holidays[static_cast<size_t>(day.Item.First)] = true;
        if (day.Item.Second) holidays[static_cast<size_t>(*day.Item.Second)] = true;
      }
    }
    for (int h = 0; h < 7; ++h) {
      // 清明节, 端午节 and 中秋节 became days off in 2008.
      if (year <= 2007 && (h == 2 || h == 4 || h == 5)) continue;
      EXPECT_TRUE(holidays[static_cast<size_t>(h)]) << "holiday " << h;
    }
  }
}

// The length of every break whose notice states one ("共N天") is the count of its days off.
TEST(Holidays, EveryBreakAsLongAsItsNoticeSays) {
  std::ifstream in(NONGLI_BREAK_LENGTHS);
  ASSERT_TRUE(in);
  const Names names;
  int breaks = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string year, holiday, days;
    std::getline(fields, year, '\t');
    std::getline(fields, holiday, '\t');
    std::getline(fields, days, '\t');
    const HolidayYear arranged = Shipped().YearOf(std::stoi(year)).value();
    const auto off = std::count_if(arranged.Days.begin(), arranged.Days.end(), [&](const ArrangedDay& day) {
      return day.Kind == DayKind::DayOff && names.Of(day.Item) == holiday;
    });
    EXPECT_EQ(off, std::stoi(days)) << year << " " << holiday;
    ++breaks;
  }
  EXPECT_GT(breaks, 100);
}

// A year without a notice takes the fixed days of the law in force: the statutory days off,
// not known as an arrangement, with the law named; its make-up workdays are not known.
TEST(Holidays, AYearWithoutANoticeTakesTheLawsDays) {
  const HolidayYear year = Shipped().YearOf(2027).value();
  EXPECT_FALSE(year.Published());
  ASSERT_TRUE(year.Law);
  EXPECT_EQ(year.Law->Number, "国务院令第795号");
  EXPECT_EQ(year.Law->InForce, "2025-01-01");
  EXPECT_FALSE(Shipped().Knows(2027));
  EXPECT_TRUE(Shipped().HasStatutoryDays(2027));
  const DayStatus newYear = Shipped().StatusOf({2027, 1, 1}).value();
  EXPECT_EQ(newYear.Kind, DayKind::StatutoryDayOff);
  EXPECT_FALSE(newYear.Workday);
  EXPECT_FALSE(newYear.Known);
  // Its other days are weekdays and weekends as usual, but not known.
  const DayStatus monday = Shipped().StatusOf({2027, 10, 4}).value(), saturday = Shipped().StatusOf({2027, 10, 2}).value();
  EXPECT_FALSE(monday.Known);
  EXPECT_TRUE(monday.Workday);
  EXPECT_EQ(monday.Kind, DayKind::Ordinary);
  EXPECT_EQ(saturday.Kind, DayKind::StatutoryDayOff);
  // Before the law of 1949 no day is fixed: the year is not in the data, whose years the error names.
  const Result<HolidayYear> before = Shipped().YearOf(1949);
  ASSERT_FALSE(before.ok());
  EXPECT_EQ(before.error().Code, ErrorCode::NoArrangement);
  EXPECT_EQ(before.error().Year, 1949);
  EXPECT_EQ(before.error().First, 2001);
  EXPECT_EQ(before.error().Last, 2026);
  EXPECT_FALSE(Shipped().HasStatutoryDays(1949));
  // A December workday of a known year's notice is known, in a year of statutory days too.
  HolidayCalendar calendar;
  EXPECT_TRUE(calendar.AddText("[2028]\nnotice: N\noff: 元旦 2028-01-01\nwork: 元旦 2027-12-26\n", "t").empty());
  const DayStatus december = calendar.StatusOf({2027, 12, 26}).value();
  EXPECT_TRUE(december.Known);
  EXPECT_EQ(december.Kind, DayKind::MakeUpWorkday);
}

// A December day that the notices of two years both arrange takes the word of the later
// notice, whichever order the texts come in.
TEST(Holidays, TheLaterNoticeWinsADayTwoNoticesArrange) {
  const std::string earlier = "[2027]\nnotice: A\noff: 元旦 2027-01-01\noff: 国庆节 2027-12-31\n";
  const std::string later = "[2028]\nnotice: B\noff: 元旦 2028-01-01\nwork: 元旦 2027-12-31\n";
  for (const bool laterFirst : {false, true}) {
    HolidayCalendar calendar;
    for (const std::string& text : laterFirst ? std::vector{later, earlier} : std::vector{earlier, later}) {
      EXPECT_TRUE(calendar.AddText(text, "text").empty());
    }
    const DayStatus status = calendar.StatusOf({2027, 12, 31}).value();
    EXPECT_EQ(status.Kind, DayKind::MakeUpWorkday) << laterFirst;
    EXPECT_TRUE(status.Workday);
    EXPECT_EQ(status.Item, (HolidayItem{Holiday::NewYearsDay, std::nullopt}));
  }
}

TEST(Holidays, StatusRefusesDatesThatDoNotExist) {
  EXPECT_EQ(Shipped().StatusOf({2024, 2, 30}).error().Code, ErrorCode::InvalidDate);
  EXPECT_EQ(Shipped().StatusOf({10000, 1, 1}).error().Code, ErrorCode::OutOfRange);
  EXPECT_EQ(Shipped().CountWorkdays({2024, 1, 1}, {2024, 13, 1}).error().Code, ErrorCode::InvalidDate);
}

// A copy is a calendar of its own: the years added to it are not the original's. A calendar
// moves with its years.
TEST(Holidays, ACopyIsACalendarOfItsOwnAndACalendarMoves) {
  const HolidayCalendar original;
  HolidayCalendar copy = original;
  EXPECT_TRUE(copy.AddText("[3000]\nnotice: a later one\noff: 元旦 3000-01-01\n", "later.txt").empty());
  EXPECT_TRUE(copy.Knows(3000));
  EXPECT_FALSE(original.Knows(3000));
  EXPECT_EQ(copy.StatusOf({3000, 1, 1}).value().Kind, DayKind::DayOff);
  EXPECT_EQ(original.StatusOf({3000, 1, 1}).value().Kind, DayKind::StatutoryDayOff);  // the law's day alone
  // Both read the statutory days alike, whichever computed them first.
  EXPECT_EQ(copy.StatusOf({2100, 10, 1}).value().Kind, original.StatusOf({2100, 10, 1}).value().Kind);
  HolidayCalendar assigned(Region::HongKong);
  assigned = copy;
  EXPECT_TRUE(assigned.Knows(3000));
  EXPECT_EQ(assigned.region(), Region::MainlandChina);
  const HolidayCalendar moved = std::move(copy);
  EXPECT_TRUE(moved.Knows(3000));
  EXPECT_EQ(moved.KnownYears(), assigned.KnownYears());
}

// Over 2006..2028, day by day: the count of any span is the sum of the statuses, and a step of
// n workdays lands on a workday with n workdays from the start.
TEST(Workdays, CountsAndStepsAgreeWithTheStatusOfEveryDay) {
  const sys_days first = ToDays({2006, 1, 1}).value(), last = ToDays({2028, 12, 31}).value();
  std::vector<int64_t> before;  // workdays before each day
  int64_t workdays = 0;
  for (sys_days day = first; day <= last; day += std::chrono::days{1}) {
    before.push_back(workdays);
    workdays += Shipped().StatusOf(CivilDateOf(day)).value().Workday;
  }
  before.push_back(workdays);
  for (sys_days from = first; from <= last; from += std::chrono::days{37}) {
    for (int span : {0, 1, 6, 30, 200, 1000}) {
      const sys_days to = std::min(last, from + std::chrono::days{span});
      const int64_t expected = before[size_t((to - first).count()) + 1] - before[size_t((from - first).count())];
      EXPECT_EQ(Shipped().CountWorkdays(CivilDateOf(from), CivilDateOf(to)).value().Workdays, expected)
          << IsoDateText(CivilDateOf(from)) << ".." << IsoDateText(CivilDateOf(to));
    }
  }
  for (sys_days from = ToDays({2007, 1, 1}).value(); from <= ToDays({2026, 6, 30}).value(); from += std::chrono::days{11}) {
    for (int64_t n : {1, 3, 10, 100, -1, -5, -60}) {
      const CivilDate date = Shipped().AddWorkdays(CivilDateOf(from), n).value().Date;
      ASSERT_TRUE(Shipped().StatusOf(date).value().Workday) << IsoDateText(date);
      const CivilDate low = n > 0 ? CivilDateOf(from + std::chrono::days{1}) : date;
      const CivilDate high = n > 0 ? date : CivilDateOf(from - std::chrono::days{1});
      EXPECT_EQ(Shipped().CountWorkdays(low, high).value().Workdays, n > 0 ? n : -n)
          << IsoDateText(CivilDateOf(from)) << " " << n;
    }
  }
}

TEST(Workdays, AroundTheSpringFestivalOf2024) {
  // Friday 02-09 (除夕, a workday), then eight days off, then Sunday 02-18 worked.
  EXPECT_EQ(Shipped().AddWorkdays({2024, 2, 9}, 1).value().Date, (CivilDate{2024, 2, 18}));
  EXPECT_EQ(Shipped().AddWorkdays({2024, 2, 18}, -1).value().Date, (CivilDate{2024, 2, 9}));
  EXPECT_EQ(Shipped().AddWorkdays({2024, 2, 10}, 0).value().Date, (CivilDate{2024, 2, 10}));
  // February 2024: 29 days, 21 weekdays, 5 of them off (02-12..16), two Sundays worked.
  const WorkdayCount february = Shipped().CountWorkdays({2024, 2, 1}, {2024, 2, 29}).value();
  EXPECT_EQ(february.Workdays, 21 - 5 + 2);
  EXPECT_TRUE(february.UnknownYears.empty());
  EXPECT_EQ(Shipped().CountWorkdays({2024, 2, 29}, {2024, 2, 1}).value().Workdays, 0);
}

TEST(Workdays, SayWhichYearsTheyPassWithoutAnArrangement) {
  const WorkdayCount count = Shipped().CountWorkdays({2025, 12, 1}, {2028, 1, 31}).value();
  EXPECT_EQ(count.UnknownYears, (std::vector<int32_t>{2027, 2028}));
  const WorkdayStep step = Shipped().AddWorkdays({2026, 12, 15}, 30).value();
  EXPECT_EQ(step.UnknownYears, (std::vector<int32_t>{2027}));
  EXPECT_TRUE(Shipped().AddWorkdays({2026, 12, 15}, 5).value().UnknownYears.empty());
  EXPECT_EQ(Shipped().AddWorkdays({9999, 12, 30}, 5).error().Code, ErrorCode::OutOfRange);
}

// Steps beyond the range, as far as an int64_t goes, are refused at once with the step as given.
TEST(Workdays, FarStepsAreRefusedWithTheirSign) {
  const struct {
    int64_t N;
    const char* Message;
  } cases[] = {
      {std::numeric_limits<int64_t>::min(), "-9223372036854775808 workdays from 2024-06-03 lie outside the years -4712 to 9999"},
      {std::numeric_limits<int64_t>::max(), "+9223372036854775807 workdays from 2024-06-03 lie outside the years -4712 to 9999"},
      {1'000'000'000, "+1000000000 workdays from 2024-06-03 lie outside the years -4712 to 9999"},
      {-1'000'000'000, "-1000000000 workdays from 2024-06-03 lie outside the years -4712 to 9999"},
      {3'000'000, "+3000000 workdays from 2024-06-03 lie outside the years -4712 to 9999"},
      {-3'000'000, "-3000000 workdays from 2024-06-03 lie outside the years -4712 to 9999"},
  };
  for (const auto& c : cases) {
    const Result<WorkdayStep> step = Shipped().AddWorkdays({2024, 6, 3}, c.N);
    ASSERT_FALSE(step.ok()) << c.N;
    EXPECT_EQ(step.error().Code, ErrorCode::OutOfRange);
    EXPECT_EQ(step.error().Message, c.Message);
    EXPECT_EQ(step.error().First, FirstCivilYear);
    EXPECT_EQ(step.error().Last, LastCivilYear);
  }
  EXPECT_EQ(Shipped().AddWorkdays({-4712, 1, 1}, -1).error().Code, ErrorCode::OutOfRange);
  EXPECT_EQ(Shipped().AddWorkdays({-4713, 12, 31}, 1).error().Code, ErrorCode::OutOfRange);
  EXPECT_EQ(Shipped().AddWorkdays({2023, 2, 29}, 1).error().Code, ErrorCode::InvalidDate);
  EXPECT_EQ(Shipped().CountWorkdays({-4713, 12, 31}, {2024, 1, 1}).error().Code, ErrorCode::OutOfRange);
}

// Every day of the range, -4712 to 9999, walked one by one with StatusOf: the workdays before
// each day, in a calendar with arranged days at both ends of the range, around the change of
// calendar in 1582 and in the December before year 1.
struct WholeRange {
  HolidayCalendar Calendar;
  sys_days First = ToDays({FirstCivilYear, 1, 1}).value(), Last = ToDays({LastCivilYear, 12, 31}).value();
  std::vector<int32_t> Before;  // workdays before each day, and after the last: Before[days + 1]

  WholeRange() {
    const std::vector<Error> faults = Calendar.AddText(
        "[-4712]\nnotice: x\noff: 元旦 -4712-01-01..-4712-01-03\nwork: 元旦 -4712-01-04\n"
        "[1]\nnotice: x\nwork: 元旦 -0001-12-29\noff: 元旦 0001-01-01..0001-01-02\n"
        "[1582]\nnotice: x\noff: 国庆节 1582-10-01..1582-10-18\nwork: 国庆节 1582-10-23\n"
        "[9999]\nnotice: x\nwork: 元旦 9999-12-25\noff: 元旦 9999-12-27..9999-12-31\n",
        "ends.txt");
    EXPECT_TRUE(faults.empty());
    Before.reserve(static_cast<size_t>((Last - First).count()) + 2);
    int32_t workdays = 0;
    for (sys_days day = First; day <= Last; day += std::chrono::days{1}) {
      Before.push_back(workdays);
      workdays += Calendar.StatusOf(CivilDateOf(day)).value().Workday;
    }
    Before.push_back(workdays);
  }
  size_t Index(sys_days day) const { return static_cast<size_t>((day - First).count()); }
  int64_t Count(sys_days from, sys_days to) const { return Before[Index(to) + 1] - Before[Index(from)]; }
  // The n-th workday after (n > 0) or before (n < 0) a day, as the walk finds it; nullopt
  // when it lies outside the range.
  std::optional<sys_days> Step(sys_days from, int64_t n) const {
    if (n == 0) return from;
    const int64_t target = n > 0 ? Before[Index(from) + 1] + n : Before[Index(from)] + n + 1;
    if (target < 1 || target > Before.back()) return std::nullopt;
    // The day whose count after it first reaches the target is that workday.
    const auto found = std::lower_bound(Before.begin() + 1, Before.end(), target);
    return First + std::chrono::days{found - Before.begin() - 1};
  }
};

const WholeRange& Range() {
  static const WholeRange range;
  return range;
}

// The count of each year, and of the whole range, is the walk's; so is a step of any length
// from the range's first and last days, and one more step is refused.
TEST(Workdays, TheWholeRangeAsTheDayByDayWalk) {
  const WholeRange& range = Range();
  const HolidayCalendar& calendar = range.Calendar;
  for (int32_t year = FirstCivilYear; year <= LastCivilYear; ++year) {
    if (year == 0) continue;
    const sys_days first = ToDays({year, 1, 1}).value(), last = ToDays({year, 12, 31}).value();
    ASSERT_EQ(calendar.CountWorkdays({year, 1, 1}, {year, 12, 31}).value().Workdays, range.Count(first, last)) << year;
  }
  const int64_t total = range.Before.back();
  EXPECT_EQ(calendar.CountWorkdays({FirstCivilYear, 1, 1}, {LastCivilYear, 12, 31}).value().Workdays, total);
  // Both ends of the range are days off in this calendar.
  const CivilDate first{FirstCivilYear, 1, 1}, last{LastCivilYear, 12, 31};
  ASSERT_FALSE(calendar.StatusOf(first).value().Workday);
  ASSERT_FALSE(calendar.StatusOf(last).value().Workday);
  for (int64_t k = 1; k <= total; k += k < 1000 ? 1 + k : 99'991) {
    SCOPED_TRACE(k);
    const sys_days day = *range.Step(range.First, k);
    EXPECT_EQ(calendar.AddWorkdays(first, k).value().Date, CivilDateOf(day));
    EXPECT_EQ(calendar.AddWorkdays(last, k - total - 1).value().Date, CivilDateOf(day));
  }
  EXPECT_EQ(ToDays(calendar.AddWorkdays(first, total).value().Date).value(), *range.Step(range.First, total));
  EXPECT_EQ(calendar.AddWorkdays(first, total + 1).error().Code, ErrorCode::OutOfRange);
  EXPECT_EQ(ToDays(calendar.AddWorkdays(last, -total).value().Date).value(), *range.Step(range.First, 1));
  EXPECT_EQ(calendar.AddWorkdays(last, -total - 1).error().Code, ErrorCode::OutOfRange);
  const WorkdayCount all = calendar.CountWorkdays(first, last).value();
  EXPECT_EQ(all.UnknownYears.size(), size_t(LastCivilYear - FirstCivilYear) - 26);  // no year 0; 26 known
}

// Steps of every length from days spread over the range agree with the walk, across years,
// the change of calendar and the missing year 0, and so do counts.
TEST(Workdays, StepsFromAnyDayAsTheDayByDayWalk) {
  const WholeRange& range = Range();
#ifdef NONGLI_SANITIZED
  const int stride = 9973;  // sanitizers make each step several times slower
#else
  const int stride = 997;
#endif
  const int64_t steps[] = {1, 2, 5, 7, 250, 262, 3'000, 100'000, -1, -2, -5, -7, -250, -262, -3'000, -100'000, 0};
  for (sys_days from = range.First; from <= range.Last; from += std::chrono::days{stride}) {
    const CivilDate date = CivilDateOf(from);
    for (const int64_t n : steps) {
      const std::optional<sys_days> expected = range.Step(from, n);
      const Result<WorkdayStep> step = range.Calendar.AddWorkdays(date, n);
      ASSERT_EQ(step.ok(), expected.has_value()) << IsoDateText(date) << " " << n;
      if (!expected) continue;
      ASSERT_EQ(step.value().Date, CivilDateOf(*expected)) << IsoDateText(date) << " " << n;
      std::vector<int32_t> unknown;
      for (int32_t year = std::min(date.Year, step.value().Date.Year); year <= std::max(date.Year, step.value().Date.Year); ++year) {
        if (year != 0 && !range.Calendar.Knows(year)) unknown.push_back(year);
      }
      EXPECT_EQ(step.value().UnknownYears, unknown) << IsoDateText(date) << " " << n;
      const sys_days to = std::min(range.Last, from + std::chrono::days{std::abs(n) * 2});
      EXPECT_EQ(range.Calendar.CountWorkdays(date, CivilDateOf(to)).value().Workdays, range.Count(from, to));
    }
  }
  // Around the days the calendar left out in 1582 and the year 0 that does not exist.
  const WholeRange& r = range;
  EXPECT_EQ(r.Calendar.AddWorkdays({1582, 10, 4}, 1).value().Date, CivilDateOf(*r.Step(ToDays({1582, 10, 4}).value(), 1)));
  EXPECT_EQ(r.Calendar.AddWorkdays({-1, 12, 28}, 1).value().Date, (CivilDate{-1, 12, 29}));  // a make-up workday
  for (const int64_t n : {1, 2, 3, 10, -1, -3}) {
    const CivilDate from = n > 0 ? CivilDate{-1, 12, 29} : CivilDate{1, 1, 5};
    EXPECT_EQ(r.Calendar.AddWorkdays(from, n).value().Date, CivilDateOf(*r.Step(ToDays(from).value(), n))) << n;
  }
  // From 1 BC into AD 1, which is known: no year 0 between.
  EXPECT_EQ(r.Calendar.AddWorkdays({-1, 12, 29}, 10).value().UnknownYears, (std::vector<int32_t>{-1}));
}

TEST(Holidays, NamesInThreeScripts) {
  const HolidayItem both{Holiday::NationalDay, Holiday::MidAutumn};
  EXPECT_EQ(Names().Of(both), "国庆节、中秋节");
  EXPECT_EQ(Names(Script::Traditional).Of(both), "國慶節、中秋節");
  EXPECT_EQ(Names(Script::English).Of(both), "National Day and Mid-Autumn Festival");
  EXPECT_EQ(Names().Of(DayKind::DayOff), "休");
  EXPECT_EQ(Names().Of(DayKind::MakeUpWorkday), "班");
  // 2025's combined item as its notice orders it.
  EXPECT_EQ(Names().Of(*Shipped().StatusOf({2025, 10, 6}).value().Item), "国庆节、中秋节");
}

}  // namespace
}  // namespace nongli
