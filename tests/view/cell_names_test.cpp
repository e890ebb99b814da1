// What a day cell and a grid's heading have room for, in the three scripts: the festivals' short
// forms against the published table (tests/data/names/festivals.txt), the lunar day and month,
// the month starts of the solar-term table, and the weekday headings.
#include "view/cell_names.h"

#include <gtest/gtest.h>

#include "reference_rows.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nongli/names.h>

#include "view/encoding.h"

namespace nongli {
namespace {

using reference::Row;

struct Scripts {
  Names Simplified{Script::Simplified};
  Names Taiwan{Script::Traditional, TraditionalStandard::Taiwan};
  Names HongKong{Script::Traditional, TraditionalStandard::HongKong};
  Names English{Script::English};
};

const Scripts& AllScripts() {
  static const Scripts scripts;
  return scripts;
}

std::size_t CharactersOf(std::string_view utf8) {
  std::size_t n = 0;
  for (const unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// The file's rows by key: key, zh-Hans, zh-Hant, en, since, the cell's zh-Hans and zh-Hant ("-":
// the full name fits).
std::vector<Row> FestivalRows() { return reference::RowsOf(std::string(NONGLI_NAMES_DATA_DIR) + "/festivals.txt"); }

// The festival of a row, by its full Simplified name; none for the traditional days the file lists too.
std::optional<Festival> FestivalOf(const Row& row) {
  for (int i = 0; i < FestivalCount; ++i) {
    if (AllScripts().Simplified.Of(static_cast<Festival>(i)) == row.at(1)) return static_cast<Festival>(i);
  }
  return std::nullopt;
}

// Every festival's cell form in Simplified and Traditional (Taiwan) Chinese as the file has it,
// the full name where it fits; in English the full name, as an English cell shows the lunar day.
TEST(CellNames, EveryFestivalsShortForm) {
  int found = 0;
  for (const Row& row : FestivalRows()) {
    const std::optional<Festival> festival = FestivalOf(row);
    if (!festival) continue;
    const bool fits = row.at(5) == "-";
    EXPECT_EQ(ShortOf(*festival, AllScripts().Simplified), fits ? row[1] : row[5]) << row[0];
    EXPECT_EQ(ShortOf(*festival, AllScripts().Taiwan), fits ? row[2] : row.at(6)) << row[0];
    EXPECT_EQ(ShortOf(*festival, AllScripts().English), AllScripts().English.Of(*festival)) << row[0];
    ++found;
  }
  EXPECT_EQ(found, FestivalCount);
  EXPECT_EQ(ShortOf(static_cast<Festival>(FestivalCount), AllScripts().Simplified), "");
}

// Hong Kong writes some short forms otherwise than Taiwan.
TEST(CellNames, HongKongUsage) {
  EXPECT_EQ(ShortOf(Festival::NoTobaccoDay, AllScripts().HongKong), "無煙日");
  EXPECT_EQ(ShortOf(Festival::NoTobaccoDay, AllScripts().Taiwan), "無菸日");
  EXPECT_EQ(ShortOf(Festival::HealthDay, AllScripts().HongKong), "衞生日");
  EXPECT_EQ(ShortOf(Festival::HealthDay, AllScripts().Taiwan), "衛生日");
  EXPECT_EQ(ShortOf(Festival::SpringFestival, AllScripts().HongKong), "春節");
}

// A day cell has room for three characters: every festival's short form fits, in every script
// and usage.
TEST(CellNames, FestivalShortFormsFitADayCell) {
  for (int i = 0; i < FestivalCount; ++i) {
    const auto festival = static_cast<Festival>(i);
    for (const Names* names : {&AllScripts().Simplified, &AllScripts().Taiwan, &AllScripts().HongKong}) {
      const std::string text = ShortOf(festival, *names);
      EXPECT_GE(CharactersOf(text), 1u) << names->Of(festival);
      EXPECT_LE(CharactersOf(text), 3u) << text << " (" << names->Of(festival) << ")";
    }
  }
}

TEST(CellNames, LunarDaysAndMonths) {
  const Scripts& s = AllScripts();
  EXPECT_EQ(LunarDayShort(1, s.Simplified), "初一");
  EXPECT_EQ(LunarDayShort(20, s.Taiwan), "廿");
  EXPECT_EQ(LunarDayShort(15, s.English), "15");
  EXPECT_EQ(LunarMonthShort(4, true, s.Simplified), "闰四月");
  EXPECT_EQ(LunarMonthShort(12, false, s.HongKong), "臘月");
  EXPECT_EQ(LunarMonthShort(1, false, s.English), "M1");
  EXPECT_EQ(LunarMonthShort(4, true, s.English), "LM4");
  for (const Names* names : {&s.Simplified, &s.Taiwan, &s.English}) {
    EXPECT_EQ(LunarDayShort(31, *names), "");
    EXPECT_EQ(LunarDayShort(0, *names), "");
    EXPECT_EQ(LunarMonthShort(13, false, *names), "");
    EXPECT_EQ(MonthStart(0, false, 29, *names), "");
  }
}

TEST(CellNames, MonthStartStemLeapMarkAndLength) {
  const struct {
    int Number;
    bool Leap;
    int Days;
    const char* Text;
    const char* English;
  } cases[] = {
      {1, false, 29, "正月小", "Month 1 begins"},       {12, false, 30, "腊月大", "Month 12 begins"},
      {4, true, 29, "四闰小", "Leap Month 4 begins"},   {11, true, 30, "冬闰大", "Leap Month 11 begins"},
      {10, false, 30, "十月大", "Month 10 begins"},
  };
  for (const auto& c : cases) {
    const std::string text = MonthStart(c.Number, c.Leap, c.Days, AllScripts().Simplified);
    EXPECT_EQ(text, c.Text);
    EXPECT_EQ(Utf8ToGb2312(text).size(), 6u) << c.Text;
    EXPECT_EQ(MonthStart(c.Number, c.Leap, c.Days, AllScripts().English), c.English);
  }
  EXPECT_EQ(MonthStart(11, true, 30, AllScripts().Taiwan), "冬閏大");
  EXPECT_EQ(MonthStart(12, false, 29, AllScripts().HongKong), "臘月小");
}

TEST(CellNames, WeekdayHeadings) {
  using namespace std::chrono;
  EXPECT_EQ(WeekdayHeading(Sunday, AllScripts().Simplified), "日");
  EXPECT_EQ(WeekdayHeading(Wednesday, AllScripts().Taiwan), "三");
  EXPECT_EQ(WeekdayHeading(Saturday, AllScripts().English), "Sa");
  EXPECT_EQ(WeekdayHeading(Monday, AllScripts().English), "Mo");
  EXPECT_EQ(WeekdayHeading(weekday(8), AllScripts().English), "");
}

}  // namespace
}  // namespace nongli
