// The Gregorian festival a day cell shows, by the short form the cell has room for: fixed and
// floating days, a public holiday over the others of its day, the earlier observance of a day
// over one that came to share it.
#include "view/cell_festival.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include <nongli/calendar.h>
#include <nongli/names.h>

#include "view/cell_names.h"
#include "view/gregorian.h"

namespace nongli {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

GregorianDate DayAfter(GregorianDate date, int n) { return GregorianDate{sys_days{date} + days{n}}; }

// The festival by its Simplified name, as the day cells show it.
std::string GregorianFestival(GregorianDate date) {
  const std::optional<Festival> festival = CellFestivalOf(date);
  return festival ? ShortOf(*festival, Names()) : "";
}

TEST(CellFestival, FixedAndFloatingDays) {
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


// Every fixed day of the festival table that has its own cell, and its neighbours. In 2023 no
// floating observance falls on a fixed day; 牛奶日 and 老人节 share 06-01 and 10-01, 足球日 is
// not yet held.
TEST(CellFestival, EveryFixedDayOnItsDateAndNotBesideIt) {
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


// The floating observances on the dates published for them, and not a day off.
TEST(CellFestival, FloatingDaysOnPublishedDates) {
  std::ifstream in(NONGLI_LUNAR_TEST_DATA_DIR "/floating_festivals.txt");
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

// A day of several festivals shows one: a public holiday, else the observance that had the day
// first, or one on a weekday of the month over a fixed day.
TEST(CellFestival, OneOfADaysFestivals) {
  const struct {
    int Year, Month, Day;
    const char* Cell;
  } shared[] = {
      {2020, 10, 1, "国庆节"}, {2018, 10, 1, "国庆节"},  // a Monday, 住房日 too
      {2024, 2, 10, "气象节"}, {2022, 5, 15, "助残日"}, {2024, 6, 1, "儿童节"}, {2000, 6, 1, "儿童节"},
      {1994, 9, 20, "爱牙日"},  // the third Tuesday of September
      {2020, 9, 27, "旅游日"},  // the fourth Sunday of September
      {2024, 3, 2, ""},
  };
  for (const auto& c : shared) {
    EXPECT_EQ(GregorianFestival(MakeDate(c.Year, c.Month, c.Day)), c.Cell) << c.Year << "-" << c.Month << "-" << c.Day;
  }
  EXPECT_EQ(GregorianFestival(MakeDate(2023, 5, 25)), "");
  EXPECT_EQ(GregorianFestival(MakeDate(2024, 5, 25)), "足球日");
  EXPECT_EQ(GregorianFestival(MakeDate(2024, 12, 9)), "");
}

}  // namespace
}  // namespace nongli
