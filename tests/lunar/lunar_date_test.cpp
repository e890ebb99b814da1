#include <nongli/lunar_date.h>
#include <nongli/names.h>

#include <gtest/gtest.h>

#include "lunar/calendar_store.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "view/gregorian.h"
#include <nongli/calendar.h>
#include "printers.h"

namespace nongli {
namespace {

struct ReferenceDate {
  int Year, Month, Day;
  std::string Text;  // UTF-8
  int Line;
};

std::vector<ReferenceDate> ReadReferenceDates() {
  std::ifstream in(NONGLI_TEST_DATA_DIR "/lunar_dates.txt");
  std::vector<ReferenceDate> dates;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    ReferenceDate d{};
    char text[64] = {};
    if (std::sscanf(line.c_str(), "%d-%d-%d %63s", &d.Year, &d.Month, &d.Day, text) != 4) {
      ADD_FAILURE() << "unreadable line " << n << ": " << line;
      continue;
    }
    d.Text = text;
    d.Line = n;
    dates.push_back(d);
  }
  return dates;
}

TEST(LunarDate, MatchesPublishedCalendar) {
  const std::vector<ReferenceDate> dates = ReadReferenceDates();
  ASSERT_GE(dates.size(), 15u);
  LunarCalendar calendar;
  for (const ReferenceDate& d : dates) {
    const LunarDate date = calendar.DateOf(CivilDate{d.Year, d.Month, d.Day}).value();
    EXPECT_EQ(LunarDateText(date), d.Text) << "line " << d.Line << ": " << d.Year << "-" << d.Month << "-" << d.Day;
  }
}

std::string Describe(const LunarDate& d) {
  return std::to_string(d.Year) + "/" + std::to_string(d.Month) + (d.Leap ? " leap" : "") + "/" +
         std::to_string(d.Day) + " of " + std::to_string(d.MonthDays);
}

// Each lookup gives the whole lunar date, the month's length included.
TEST(LunarDate, FieldsOfKnownDays) {
  const struct {
    CivilDate Date;
    LunarDate Lunar;
  } cases[] = {
      {{2024, 2, 10}, {2024, 1, false, 1, 29}},   // 正月初一
      {{2024, 2, 9}, {2023, 12, false, 30, 30}},  // 腊月三十
      {{2024, 3, 10}, {2024, 2, false, 1, 30}},   // 二月初一
      {{2024, 3, 9}, {2024, 1, false, 29, 29}},   // the day before: the last of 正月
      {{2023, 4, 10}, {2023, 2, true, 20, 29}},   // 闰二月廿
      {{2033, 12, 22}, {2033, 11, true, 1, 29}},  // 闰冬月初一
      {{2034, 1, 1}, {2033, 11, true, 11, 29}},
      {{2025, 1, 28}, {2024, 12, false, 29, 29}},  // 腊月廿九, the last day of a short 腊月
  };
  LunarCalendar calendar;
  for (const auto& c : cases) {
    EXPECT_EQ(calendar.DateOf(c.Date).value(), c.Lunar) << IsoDateText(c.Date);
  }
}

// The eleventh and twelfth months, leap or not, keep the lunar year of the civil year before
// in January and February; December dates and 正月 keep their own.
TEST(LunarDate, LunarYearOfWinterMonths) {
  struct Case {
    int Year, Month, Day, LunarYear;
  } cases[] = {
      {2024, 2, 9, 2023},    // 腊月三十
      {2024, 1, 11, 2023},   // 腊月初一
      {2023, 12, 31, 2023},  // 冬月 in December
      {2024, 2, 10, 2024},   // 正月初一
      {2034, 1, 1, 2033},    // 闰冬月 in January
      {2034, 1, 19, 2033},   // last day of 闰冬月
      {2033, 12, 22, 2033},  // 闰冬月 in December
  };
  LunarCalendar calendar;
  for (const Case& c : cases) {
    EXPECT_EQ(calendar.DateOf(CivilDate{c.Year, c.Month, c.Day}).value().Year, c.LunarYear)
        << c.Year << "-" << c.Month << "-" << c.Day;
  }
}

TEST(LunarDate, JanuaryOfYearOneBelongsToOneBc) {
  LunarCalendar calendar;
  const LunarDate date = calendar.DateOf(CivilDate{1, 1, 1}).value();
  EXPECT_EQ(date.Year, -1);
  EXPECT_EQ(CyclicYearText(date.Year), "庚申");
}

TEST(LunarDateText, YearMonthAndDay) {
  EXPECT_EQ(LunarDateText({2024, 1, false, 1, 29}), "甲辰年正月初一");
  EXPECT_EQ(LunarDateText({2023, 2, true, 20, 29}), "癸卯年闰二月廿");
  EXPECT_EQ(LunarDateText({2033, 11, true, 30, 30}), "癸丑年闰冬月三十");
  EXPECT_EQ(LunarDateText({-1, 12, false, 21, 30}), "庚申年腊月廿一");
}

TEST(LunarMonthName, StemWithLeapMark) {
  const char* names[] = {"正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月", "腊月"};
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(LunarMonthName(month, false), names[month - 1]);
    EXPECT_EQ(LunarMonthName(month, true), std::string("闰") + names[month - 1]);
  }
  EXPECT_THROW(LunarMonthName(0, false), Failure);
  EXPECT_THROW(LunarMonthName(13, true), Failure);
}

TEST(LunarDayName, OneToThirty) {
  const char* tens[] = {"初", "十", "廿"};
  const char* units[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  for (int day = 1; day <= 29; ++day) {
    if (day % 10 == 0) continue;
    EXPECT_EQ(LunarDayName(day), std::string(tens[day / 10]) + units[day % 10 - 1]) << day;
  }
  EXPECT_EQ(LunarDayName(10), "初十");
  EXPECT_EQ(LunarDayName(20), "廿");
  EXPECT_EQ(LunarDayName(30), "三十");
  EXPECT_THROW(LunarDayName(0), Failure);
  EXPECT_THROW(LunarDayName(31), Failure);
}

TEST(CyclicYear, NamesAndAnimals) {
  struct Case {
    int Year;
    const char* Cyclic;
    const char* Zodiac;
  } cases[] = {
      {2024, "甲辰", "甲辰龙"}, {2023, "癸卯", "癸卯兔"}, {2031, "辛亥", "辛亥猪"}, {2030, "庚戌", "庚戌狗"},
      {4, "甲子", "甲子鼠"},    {3, "癸亥", "癸亥猪"},    {1, "辛酉", "辛酉鸡"},    {-1, "庚申", "庚申猴"},
      {-2, "己未", "己未羊"},   {-61, "庚申", "庚申猴"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CyclicYearText(c.Year), c.Cyclic) << c.Year;
    EXPECT_EQ(ZodiacYearText(c.Year), c.Zodiac) << c.Year;
  }
}

// Across the change of era the cycle goes on without a gap: 1 BC (-1) is followed by AD 1.
TEST(CyclicYear, CycleRunsOnAcrossTheEra) {
  constexpr std::size_t CharBytes = 3;  // each name is one CJK character in UTF-8
  const auto stemOf = [](int y) { return CyclicYearText(y).substr(0, CharBytes); };
  const auto branchOf = [](int y) { return CyclicYearText(y).substr(CharBytes, CharBytes); };
  const Names names;
  const auto indexIn = [](auto name, int count, const std::string& text) {
    for (int i = 0; i < count; ++i)
      if (name(i) == text) return i;
    return -1;
  };
  const auto stemIndex = [&](const std::string& text) { return indexIn([&](int i) { return names.Stem(i).value(); }, 10, text); };
  const auto branchIndex = [&](const std::string& text) {
    return indexIn([&](int i) { return names.Branch(i).value(); }, 12, text);
  };
  for (int y = -250; y < 250; ++y) {
    if (y == 0) continue;
    ASSERT_EQ(CyclicYearText(y).size(), 2 * CharBytes) << y;
    const int next = y + 1 == 0 ? 1 : y + 1;
    const int stem = stemIndex(stemOf(y)), branch = branchIndex(branchOf(y));
    ASSERT_GE(stem, 0);
    ASSERT_GE(branch, 0);
    EXPECT_EQ(stemIndex(stemOf(next)), (stem + 1) % 10) << y;
    EXPECT_EQ(branchIndex(branchOf(next)), (branch + 1) % 12) << y;
    EXPECT_EQ(ZodiacYearText(y), CyclicYearText(y) + names.Animal(branch).value()) << y;
  }
  EXPECT_EQ(CyclicYearText(-1), "庚申");
  EXPECT_EQ(CyclicYearText(1), "辛酉");
}

// Every day of 1900..2100: the lunar day advances by one within a month whose length it
// keeps; a new month starts at 初一 after the last day of the one before, with the next number
// or, for a leap month, the same; the lunar year changes only on 正月初一, by one.
TEST(DaySweep, EveryDayFrom1900To2100) {
  using std::chrono::sys_days;
  LunarCalendar calendar;
  std::vector<int32_t> years;
  for (int32_t y = 1900; y <= 2100; ++y) years.push_back(y);
  StoreOf(calendar).Prepare(years, 2);

  const sys_days first{MakeDate(1900, 1, 1)}, last{MakeDate(2100, 12, 31)};
  LunarDate previous{};
  int count = 0, leapMonths = 0;
  for (sys_days day = first; day <= last; day += std::chrono::days{1}) {
    const GregorianDate g{day};
    const CivilDate civil{YearOf(g), MonthOf(g), DayOf(g)};
    const LunarDate date = calendar.DateOf(civil).value();
    const std::string where = std::to_string(civil.Year) + "-" + std::to_string(civil.Month) + "-" +
                              std::to_string(civil.Day) + " " + LunarDateText(date) + " (" + Describe(date) + ")";
    ASSERT_TRUE(date.Month >= 1 && date.Month <= 12) << where;
    ASSERT_TRUE(date.MonthDays == 29 || date.MonthDays == 30) << where;
    ASSERT_TRUE(date.Day >= 1 && date.Day <= date.MonthDays) << where;
    ASSERT_TRUE(date.Year == civil.Year || date.Year == civil.Year - 1) << where;

    if (day > first) {
      if (date.Day != 1) {
        EXPECT_EQ(date, (LunarDate{previous.Year, previous.Month, previous.Leap, previous.Day + 1, previous.MonthDays}))
            << where;
      } else {
        EXPECT_EQ(previous.Day, previous.MonthDays) << where;
        if (date.Leap) {
          EXPECT_FALSE(previous.Leap) << where;
          EXPECT_EQ(date.Month, previous.Month) << where;
        } else {
          EXPECT_EQ(date.Month, previous.Month % 12 + 1) << where;
        }
        EXPECT_EQ(date.Year, previous.Year + (date.Month == 1 && !date.Leap ? 1 : 0)) << where;
        leapMonths += date.Leap;
      }
    }
    previous = date;
    ++count;
  }
  EXPECT_EQ(count, 73414);
  EXPECT_EQ(calendar.YearsComputed(), 202u);  // the solstice years 1900..2101
  EXPECT_GT(leapMonths, 70);  // seven in every nineteen years
  EXPECT_LT(leapMonths, 78);
}

}  // namespace
}  // namespace nongli
