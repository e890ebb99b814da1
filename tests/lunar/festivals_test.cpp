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

#include "view/encoding.h"
#include "view/gregorian.h"

namespace nongli {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

GregorianDate DayAfter(GregorianDate date, int n) { return GregorianDate{sys_days{date} + days{n}}; }

// The festival and the star sign by their Simplified names, as the day cells show them.
std::string GregorianFestival(GregorianDate date) {
  const std::optional<Festival> festival = GregorianFestivalOf(date);
  return festival ? Names().ShortOf(*festival) : "";
}
std::string StarSign(int month, int day) {
  return Names().Of(StarSignOf(std::chrono::month(static_cast<unsigned>(month)) / day).value());
}

TEST(GregorianFestival, FixedAndFloatingDays) {
  struct Case {
    int Year, Month, Day;
    const char* Name;
  } cases[] = {
      {2024, 1, 1, "元旦节"},
      {2024, 3, 22, "水日"},     // the one two-character name
      {2024, 3, 2, ""},
      {2022, 5, 8, "母亲节"},    // second Sunday of May wins over 红十字
      {2023, 5, 8, "红十字"},
      {2023, 5, 14, "母亲节"},
      {2020, 5, 10, "母亲节"},
      {2015, 5, 10, "母亲节"},
      {2023, 5, 12, "护士节"},
      {2024, 6, 9, ""},          // a Sunday of the second week of June
      {2024, 6, 16, "父亲节"},
      {2023, 6, 18, "父亲节"},
      {2024, 11, 28, "感恩节"},
      {2018, 11, 22, "感恩节"},
      {2018, 11, 29, ""},        // a fifth Thursday
      {2024, 11, 17, "大学生"},
      {2024, 12, 25, "圣诞节"},
      {2024, 10, 31, "万圣节"},
      {2024, 2, 29, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GregorianFestival(MakeDate(c.Year, c.Month, c.Day)), c.Name) << c.Year << "-" << c.Month << "-" << c.Day;
  }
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

// Every fixed day of the festival table that has its own cell, and its neighbours. In 2023 no
// floating observance falls on a fixed day; 牛奶日 and 老人节 share 06-01 and 10-01, 足球日 is
// not yet held.
TEST(GregorianFestival, EveryFixedDayOnItsDateAndNotBesideIt) {
  const struct {
    int Month, Day;
    const char* Name;
  } fixed[] = {
      {1, 1, "元旦节"},   {2, 2, "湿地日"},   {2, 10, "气象节"},  {2, 14, "情人节"},  {3, 3, "爱耳日"},
      {3, 8, "妇女节"},   {3, 12, "植树节"},  {3, 14, "警察日"},  {3, 15, "消费节"},  {3, 21, "森林日"},
      {3, 22, "水日"},    {3, 23, "气象日"},  {4, 1, "愚人节"},   {4, 7, "卫生日"},   {4, 22, "地球日"},
      {5, 1, "劳动节"},   {5, 4, "青年节"},   {5, 8, "红十字"},   {5, 12, "护士节"},  {5, 15, "家庭日"},
      {5, 17, "电信日"},  {5, 18, "博物馆"},  {5, 31, "无烟日"},
      {6, 1, "儿童节"},   {6, 5, "环境日"},   {6, 6, "爱眼日"},   {6, 23, "体育日"},  {6, 25, "土地日"},
      {6, 26, "反毒品"},  {7, 1, "建党节"},   {7, 11, "人口日"},  {8, 1, "建军节"},   {9, 8, "扫盲日"},
      {9, 10, "教师节"},  {9, 20, "爱牙日"},  {9, 21, "和平日"},  {9, 27, "旅游日"},
      {10, 1, "国庆节"},  {10, 4, "动物日"},  {10, 9, "邮政日"},
      {10, 15, "盲人节"}, {10, 16, "粮食日"}, {10, 31, "万圣节"}, {11, 8, "记者日"},  {11, 9, "消防日"},
      {11, 17, "大学生"}, {12, 24, "平安夜"}, {12, 25, "圣诞节"},
  };
  int festivalDays = 0;
  for (GregorianDate date = MakeDate(2023, 1, 1); date <= MakeDate(2023, 12, 31); date = DayAfter(date, 1)) {
    festivalDays += !GregorianFestival(date).empty();
  }
  EXPECT_EQ(festivalDays, static_cast<int>(std::size(fixed)) + 6);  // and the six floating days
  for (const auto& f : fixed) {
    const GregorianDate date = MakeDate(2023, f.Month, f.Day);
    EXPECT_EQ(GregorianFestival(date), f.Name) << f.Month << "-" << f.Day;
    EXPECT_NE(GregorianFestival(DayAfter(date, -1)), f.Name) << "the day before " << f.Month << "-" << f.Day;
    EXPECT_NE(GregorianFestival(DayAfter(date, 1)), f.Name) << "the day after " << f.Month << "-" << f.Day;
  }
}

// A day with several festivals lists them all, lunar first (here by the short forms of the
// cells); its cell shows one: a public holiday, else the observance that had the day first, or
// one on a weekday of the month over a fixed day. Observances are absent before the year they
// were first held.
TEST(Festivals, EveryFestivalOfADay) {
  LunarCalendar calendar;
  const Names names;
  const auto all = [&](int year, int month, int day) {
    std::string text;
    for (const Festival f : FestivalsOfDay(calendar, {year, month, day}).value()) text += names.ShortOf(f) + " ";
    return text;
  };
  const struct {
    int Year, Month, Day;
    const char* All;
    const char* Cell;
  } shared[] = {
      {2020, 10, 1, "中秋节 国庆节 老人节 ", "国庆节"},
      {2018, 10, 1, "国庆节 老人节 住房日 ", "国庆节"},  // a Monday
      {2024, 2, 10, "春节 气象节 ", "气象节"},
      {2022, 5, 15, "家庭日 助残日 ", "助残日"},
      {2024, 6, 1, "牛奶日 儿童节 ", "儿童节"},
      {2000, 6, 1, "儿童节 ", "儿童节"},
      {1994, 9, 20, "中秋节 和平日 爱牙日 ", "爱牙日"},  // the third Tuesday of September
      {2020, 9, 27, "聋人节 旅游日 ", "旅游日"},         // the fourth Sunday of September
      {2024, 3, 2, "", ""},
  };
  for (const auto& c : shared) {
    EXPECT_EQ(all(c.Year, c.Month, c.Day), c.All) << c.Year << "-" << c.Month << "-" << c.Day;
    EXPECT_EQ(GregorianFestival(MakeDate(c.Year, c.Month, c.Day)), c.Cell) << c.Year << "-" << c.Month << "-" << c.Day;
  }
  // First years: 国庆节 from 1950, World Football Day from 2024, 助残日 from 1991.
  EXPECT_EQ(all(1949, 10, 1), "");
  EXPECT_EQ(all(1950, 10, 1), "国庆节 ");
  EXPECT_EQ(GregorianFestival(MakeDate(2023, 5, 25)), "");
  EXPECT_EQ(GregorianFestival(MakeDate(2024, 5, 25)), "足球日");
  EXPECT_EQ(GregorianFestival(MakeDate(2024, 12, 9)), "");
  EXPECT_EQ(all(1990, 5, 20), "");
  EXPECT_EQ(all(1991, 5, 19), "助残日 ");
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
    if (Names().ShortOf(static_cast<Festival>(i)) == shortName) return static_cast<Festival>(i);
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

// The floating observances on the dates published for them, and not a day off.
TEST(GregorianFestival, FloatingDaysOnPublishedDates) {
  std::ifstream in(NONGLI_TEST_DATA_DIR "/floating_festivals.txt");
  ASSERT_TRUE(in);
  int checked = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int year, month, day;
    char dash1, dash2;
    std::string name;
    fields >> year >> dash1 >> month >> dash2 >> day >> name;
    ASSERT_TRUE(fields && dash1 == '-' && dash2 == '-') << "unreadable line: " << line;
    const GregorianDate date = MakeDate(year, month, day);
    EXPECT_EQ(GregorianFestival(date), name) << line;
    EXPECT_NE(GregorianFestival(DayAfter(date, -1)), name) << "the day before, " << line;
    EXPECT_NE(GregorianFestival(DayAfter(date, 1)), name) << "the day after, " << line;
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
