#include <nongli/festivals.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>

#include <nongli/calendar.h>
#include <nongli/names.h>

#include "view/cell_names.h"
#include "view/encoding.h"
#include "view/gregorian.h"

namespace nongli {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

GregorianDate DayAfter(GregorianDate date, int n) { return GregorianDate{sys_days{date} + days{n}}; }

// The star sign by its Simplified name.
std::string StarSign(int month, int day) {
  return Names().Of(StarSignOf(std::chrono::month(static_cast<unsigned>(month)) / day).value());
}

// The floating festivals fall once a year each, on the right weekday, whatever else the day is;
// from 1991, the first 助残日.
TEST(GregorianFestival, FloatingDaysOncePerYear) {
  for (int year = 1991; year <= 2040; ++year) {
    for (const auto& [month, festival, weekday] :
         {std::tuple{5, Festival::MothersDay, 1}, std::tuple{5, Festival::HelpingTheDisabledDay, 1},
          std::tuple{6, Festival::FathersDay, 1}, std::tuple{9, Festival::DeafDay, 1},
          std::tuple{10, Festival::HabitatDay, 2}, std::tuple{11, Festival::Thanksgiving, 5}}) {
      int hits = 0;
      const std::string name = Names().Of(festival);
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        const GregorianDate date = MakeDate(year, month, day);
        if (std::ranges::count(GregorianFestivalsOf(date), festival) == 0) continue;
        ++hits;
        EXPECT_EQ(DayOfWeek(date), weekday) << year << "-" << month << "-" << day;
      }
      EXPECT_EQ(hits, 1) << year << " " << name;
    }
  }
}

// A day with several festivals lists them all, lunar first (here by their full names), the
// Gregorian ones in the order a day cell reads them (tests/view/cell_festival_test.cpp).
// Observances are absent before the year they were first held.
TEST(Festivals, EveryFestivalOfADay) {
  LunarCalendar calendar;
  const Names names;
  const auto all = [&](int year, int month, int day) {
    std::string text;
    for (const Festival f : FestivalsOfDay(calendar, {year, month, day}).value()) text += names.Of(f) + " ";
    return text;
  };
  const struct {
    int Year, Month, Day;
    const char* All;
  } shared[] = {
      {2020, 10, 1, "中秋节 国庆节 国际老年人日 "},
      {2018, 10, 1, "国庆节 国际老年人日 世界人居日 "},  // a Monday
      {2024, 2, 10, "春节 国际气象节 "},
      {2022, 5, 15, "国际家庭日 全国助残日 "},
      {2024, 6, 1, "世界牛奶日 国际儿童节 "},
      {2000, 6, 1, "国际儿童节 "},
      {1994, 9, 20, "中秋节 国际和平日 全国爱牙日 "},  // the third Tuesday of September
      {2020, 9, 27, "国际聋人节 世界旅游日 "},         // the fourth Sunday of September
      {2024, 3, 2, ""},
  };
  for (const auto& c : shared) {
    EXPECT_EQ(all(c.Year, c.Month, c.Day), c.All) << c.Year << "-" << c.Month << "-" << c.Day;
  }
  // First years: 国庆节 from 1950, World Football Day from 2024, 助残日 from 1991.
  EXPECT_EQ(all(1949, 10, 1), "");
  EXPECT_EQ(all(1950, 10, 1), "国庆节 ");
  EXPECT_EQ(all(2023, 5, 25), "");
  EXPECT_EQ(all(2024, 5, 25), "世界足球日 ");
  EXPECT_EQ(all(2024, 12, 9), "");
  EXPECT_EQ(all(1990, 5, 20), "");
  EXPECT_EQ(all(1991, 5, 19), "全国助残日 ");
  // The year's events carry every festival of a day.
  int onNationalDay = 0;
  for (const YearEvent& event : EventsOfYear(calendar, 2018).value()) {
    onNationalDay += std::holds_alternative<Festival>(event.What) && event.Date == CivilDate{2018, 10, 1};
  }
  EXPECT_EQ(onNationalDay, 3);
  EXPECT_FALSE(FestivalsOfDay(calendar, {10000, 1, 1}));
}

// The festival a day cell names by its short form.
Festival FestivalNamed(const std::string& shortName) {
  for (int i = 0; i < FestivalCount; ++i) {
    if (ShortOf(static_cast<Festival>(i), Names()) == shortName) return static_cast<Festival>(i);
  }
  throw std::invalid_argument("no festival " + shortName);
}

// Observances whose day changed over the years, or that began in a known year: in each year of
// the file they fall on the one day published for them, and on no other day of the year.
TEST(GregorianFestival, PublishedDaysOfTheirYears) {
  std::ifstream in(NONGLI_TEST_DATA_DIR "/observance_years.txt");
  ASSERT_TRUE(in);
  int checked = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int year;
    std::string name, date;
    fields >> year >> name >> date;
    ASSERT_TRUE(fields) << "unreadable line: " << line;
    const Festival festival = FestivalNamed(name);
    std::string days;
    for (GregorianDate day = MakeDate(year, 1, 1); day <= MakeDate(year, 12, 31); day = DayAfter(day, 1)) {
      if (std::ranges::count(GregorianFestivalsOf(day), festival) == 0) continue;
      char text[16];
      std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, MonthOf(day), DayOf(day));
      days += days.empty() ? text : std::string(" ") + text;
    }
    EXPECT_EQ(days, date == "-" ? "" : date) << line;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST(StarSign, BoundaryDays) {
  struct Case {
    int Month, Day;
    const char* Sign;
  } cases[] = {
      {1, 1, "摩羯座"},   {1, 19, "摩羯座"}, {1, 20, "水瓶座"}, {2, 18, "水瓶座"},   {2, 19, "双鱼座"},
      {2, 29, "双鱼座"},  {3, 20, "双鱼座"}, {3, 21, "白羊座"}, {8, 22, "狮子座"},   {8, 23, "处女座"},
      {8, 24, "处女座"},  {9, 23, "天秤座"}, {12, 21, "射手座"}, {12, 22, "摩羯座"}, {12, 31, "摩羯座"},
  };
  for (const Case& c : cases) EXPECT_EQ(StarSign(c.Month, c.Day), c.Sign) << c.Month << "-" << c.Day;
}

// Each month's boundary: the last day of one sign and the first day of the next.
TEST(StarSign, AllTwelveBoundaries) {
  const struct {
    int Month, LastDay;
    const char* Before;
    const char* After;
  } boundaries[] = {
      {1, 19, "摩羯座", "水瓶座"},  {2, 18, "水瓶座", "双鱼座"},  {3, 20, "双鱼座", "白羊座"},
      {4, 19, "白羊座", "金牛座"},  {5, 20, "金牛座", "双子座"},  {6, 21, "双子座", "巨蟹座"},
      {7, 22, "巨蟹座", "狮子座"},  {8, 22, "狮子座", "处女座"},  {9, 22, "处女座", "天秤座"},
      {10, 23, "天秤座", "天蝎座"}, {11, 21, "天蝎座", "射手座"}, {12, 21, "射手座", "摩羯座"},
  };
  for (const auto& b : boundaries) {
    EXPECT_EQ(StarSign(b.Month, b.LastDay), b.Before) << b.Month << "-" << b.LastDay;
    EXPECT_EQ(StarSign(b.Month, b.LastDay + 1), b.After) << b.Month << "-" << b.LastDay + 1;
  }
}

// Through a leap year the twelve signs follow one another, each in one unbroken run, each three
// characters, two GB2312 bytes apiece.
TEST(StarSign, TwelveSignsInOrderThroughTheYear) {
  std::set<std::string> seen;
  const std::string firstSign = StarSign(1, 1);
  std::string previous = firstSign;
  int changes = 0;
  for (GregorianDate date = MakeDate(2024, 1, 1); date <= MakeDate(2024, 12, 31); date = DayAfter(date, 1)) {
    const std::string sign = StarSign(MonthOf(date), DayOf(date));
    EXPECT_EQ(Utf8ToGb2312(sign).size(), 6u) << sign;
    if (sign != previous) {
      ++changes;
      EXPECT_TRUE(seen.insert(sign).second || sign == firstSign) << "sign comes back: " << sign;
      previous = sign;
    }
  }
  EXPECT_EQ(changes, 12);
  EXPECT_EQ(seen.size(), 12u);
}

TEST(StarSign, MonthOrDayThatNoYearHasIsAnError) {
  using std::chrono::month;
  EXPECT_EQ(StarSignOf(month{0} / 1).error().Code, ErrorCode::InvalidMonth);
  EXPECT_EQ(StarSignOf(month{13} / 1).error().Code, ErrorCode::InvalidMonth);
  EXPECT_EQ(StarSignOf(month{2} / 30).error().Code, ErrorCode::InvalidDate);
  EXPECT_EQ(StarSignOf(month{2} / 31).error().Code, ErrorCode::InvalidDate);
  EXPECT_EQ(StarSignOf(month{4} / 31).error().Code, ErrorCode::InvalidDate);
  EXPECT_EQ(StarSignOf(month{2} / 29).value(), nongli::StarSign::Pisces);
}

}  // namespace
}  // namespace nongli
