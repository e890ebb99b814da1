#include "lunar/lunar_date.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gb_text.h"
#include "lunar/bulk.h"

namespace nongli {
namespace {

using testing_gb::Jd;
using testing_gb::Readable;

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
  for (const ReferenceDate& d : dates) {
    const LunarDate date = LunarDateOf(Jd(d.Year, d.Month, d.Day));
    EXPECT_GB(LunarDateText(date), d.Text.c_str())
        << "line " << d.Line << ": " << d.Year << "-" << d.Month << "-" << d.Day;
  }
}

TEST(LunarDate, ResultIsKeptAsLastLookup) {
  const LunarDate date = LunarDateOf(Jd(2024, 2, 10));
  EXPECT_EQ(LastLunarDate.LunarYear, 2024);
  EXPECT_EQ(LastLunarDate.MonthIndex, date.MonthIndex);
  EXPECT_EQ(LastLunarDate.DayIndex, 0);
  EXPECT_GB(LunarYearTable.MonthName[date.MonthIndex], "正月");
  EXPECT_GB(ZodiacYearText(date.LunarYear), "甲辰龙");
}

TEST(LunarDate, FirstDayOfMonthAndTheDayBefore) {
  const LunarDate first = LunarDateOf(Jd(2024, 3, 10));  // 二月初一
  EXPECT_EQ(first.DayIndex, 0);
  const LunarDate before = LunarDateOf(Jd(2024, 3, 9));
  EXPECT_EQ(before.MonthIndex, first.MonthIndex - 1);
  EXPECT_EQ(before.DayIndex, 28);  // 正月 of 2024 has 29 days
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
  for (const Case& c : cases)
    EXPECT_EQ(LunarDateOf(Jd(c.Year, c.Month, c.Day)).LunarYear, c.LunarYear) << c.Year << "-" << c.Month << "-" << c.Day;
}

TEST(LunarDate, JanuaryOfYearOneBelongsToOneBc) {
  const LunarDate date = LunarDateOf(Jd(1, 1, 1));
  EXPECT_EQ(date.LunarYear, -1);
  EXPECT_GB(CyclicYearText(date.LunarYear), "庚申");
}

TEST(CyclicYear, NamesAndAnimals) {
  struct Case {
    int Year;
    const char* Cyclic;
    const char* Zodiac;
  } cases[] = {
      {2024, "甲辰", "甲辰龙"}, {2023, "癸卯", "癸卯兔"}, {2031, "辛亥", "辛亥猪"}, {2030, "庚戍", "庚戍狗"},
      {4, "甲子", "甲子鼠"},    {3, "癸亥", "癸亥猪"},    {1, "辛酉", "辛酉鸡"},    {-1, "庚申", "庚申猴"},
      {-2, "己未", "己未羊"},   {-61, "庚申", "庚申猴"},
  };
  for (const Case& c : cases) {
    EXPECT_GB(CyclicYearText(c.Year), c.Cyclic) << c.Year;
    EXPECT_GB(ZodiacYearText(c.Year), c.Zodiac) << c.Year;
  }
}

// Across the change of era the cycle goes on without a gap: 1 BC (-1) is followed by AD 1.
TEST(CyclicYear, CycleRunsOnAcrossTheEra) {
  const auto stemOf = [](int y) { return CyclicYearText(y).substr(0, 2); };
  const auto branchOf = [](int y) { return CyclicYearText(y).substr(2, 2); };
  const auto indexIn = [](const auto& table, const std::string& text) {
    for (std::size_t i = 0; i < table.size(); ++i)
      if (table[i] == text) return static_cast<int>(i);
    return -1;
  };
  for (int y = -250; y < 250; ++y) {
    if (y == 0 || y == -1) continue;
    const int next = y + 1 == 0 ? 1 : y + 1;
    const int stem = indexIn(StemNames(), stemOf(y)), branch = indexIn(BranchNames(), branchOf(y));
    ASSERT_GE(stem, 0);
    ASSERT_GE(branch, 0);
    EXPECT_EQ(indexIn(StemNames(), stemOf(next)), (stem + 1) % 10) << y;
    EXPECT_EQ(indexIn(BranchNames(), branchOf(next)), (branch + 1) % 12) << y;
  }
  EXPECT_GB(CyclicYearText(-1), "庚申");
  EXPECT_GB(CyclicYearText(1), "辛酉");
}

// Every day of 1900..2100: the lunar day advances by one or a new month starts at 初一; the
// lunar year changes only on 正月初一, by one; a month keeps its name across the tables of
// two civil years.
TEST(DaySweep, EveryDayFrom1900To2100) {
  const std::vector<LunarYearTableRecord> tables = ComputeLunarYears(1900, 2100);
  const long double first = Jd(1900, 1, 1), last = Jd(2100, 12, 31);
  const std::string zhengYue = Gb("正月");

  LunarDate previous{};
  const LunarYearTableRecord* previousTable = nullptr;
  int days = 0;
  for (long double jd = first; jd <= last; jd += 1) {
    const LocalDateTime civil = JulianDayToLocalDate(jd);
    const LunarYearTableRecord& table = tables[static_cast<std::size_t>(civil.Year - 1900)];
    ASSERT_EQ(table.CachedYear, civil.Year);
    const LunarDate date = LunarDateIn(table, jd);
    const std::string where =
        std::to_string(civil.Year) + "-" + std::to_string(civil.Month) + "-" + std::to_string(civil.Day);
    ASSERT_GE(date.MonthIndex, 1) << where;
    ASSERT_LE(date.MonthIndex, 22) << where;
    ASSERT_GE(date.DayIndex, 0) << where;
    ASSERT_LE(date.DayIndex, 29) << where;

    if (previousTable) {
      const double monthStart = table.NewMoonDay[date.MonthIndex];
      const double previousStart = previousTable->NewMoonDay[previous.MonthIndex];
      const std::string text = Readable(LunarDateText(date, table));
      if (monthStart == previousStart) {
        EXPECT_EQ(date.DayIndex, previous.DayIndex + 1) << text;
        EXPECT_EQ(table.MonthName[date.MonthIndex], previousTable->MonthName[previous.MonthIndex]) << text;
        EXPECT_EQ(date.LunarYear, previous.LunarYear) << text;
      } else {
        EXPECT_EQ(date.DayIndex, 0) << text;
        EXPECT_GE(previous.DayIndex, 28) << text;
        const bool newYear = table.MonthName[date.MonthIndex] == zhengYue;
        EXPECT_EQ(date.LunarYear, previous.LunarYear + (newYear ? 1 : 0)) << text;
      }
    }
    previous = date;
    previousTable = &table;
    ++days;
  }
  EXPECT_EQ(days, 73414);
}

}  // namespace
}  // namespace nongli
