// The month model: grid positions, the order in which a lunar cell is overwritten, colours,
// the selected day and the festival line.
#include "lunar/month_view.h"

#include <gtest/gtest.h>

#include <string>

#include "astro/time.h"
#include "lunar/lunar_date.h"
#include "lunar/names.h"
#include "rtl/datetime.h"
#include "rtl/encoding.h"
#include "rtl/format.h"

namespace nongli {
namespace {

const MonthCell& CellOfDay(const MonthView& view, int day) {
  return view.Cells[view.FirstPosition + day - 1];
}

std::string Utf8(const std::string& gb) { return GbToUtf8(gb); }

TEST(MonthView, SpringFestivalMonthFeb2024) {
  const MonthView view = BuildMonthView(EncodeDate(2024, 2, 10));
  ASSERT_TRUE(view.Complete);
  EXPECT_EQ(view.FirstPosition, 5);  // 1 February 2024 is a Thursday
  EXPECT_EQ(view.DaysInMonth, 29);
  EXPECT_EQ(view.SelectedPosition, 14);

  // The 10th is a first lunar day and 气象节 too; 春节 comes last and wins.
  EXPECT_EQ(Utf8(CellOfDay(view, 10).LunarText), "春节");
  EXPECT_EQ(CellOfDay(view, 10).LunarColor, ColorFuchsia);
  EXPECT_EQ(Utf8(CellOfDay(view, 9).LunarText), "除夕");
  EXPECT_EQ(CellOfDay(view, 9).LunarColor, ColorFuchsia);
  EXPECT_EQ(Utf8(CellOfDay(view, 24).LunarText), "元宵节");
  EXPECT_EQ(CellOfDay(view, 24).LunarColor, ColorFuchsia);

  ASSERT_TRUE(view.Festival.has_value());
  EXPECT_EQ(Utf8(*view.Festival), "春节");
  EXPECT_EQ(Utf8(view.LunarDateText), "甲辰年正月初一");
  EXPECT_EQ(Utf8(view.ZodiacText), "甲辰龙");
  EXPECT_EQ(view.YearText, "2024");
  EXPECT_EQ(view.MonthText, "2");
  EXPECT_EQ(view.SelectedDateText, Gb("选定日期为：") + DateToStr(EncodeDate(2024, 2, 10)));
  ASSERT_TRUE(view.StarSignText.has_value());
  EXPECT_EQ(Utf8(*view.StarSignText), "水瓶座");
}

struct CellCase {
  int Year, Month, Day;
  const char* Text;  // UTF-8
  uint32_t Color;
};

class SingleCell : public testing::TestWithParam<CellCase> {};

TEST_P(SingleCell, ShowsTextInColour) {
  const CellCase& c = GetParam();
  const MonthView view = BuildMonthView(EncodeDate(c.Year, c.Month, c.Day));
  ASSERT_TRUE(view.Complete);
  const MonthCell& cell = CellOfDay(view, c.Day);
  EXPECT_TRUE(cell.Visible);
  EXPECT_EQ(Utf8(cell.LunarText), c.Text);
  EXPECT_EQ(cell.LunarColor, c.Color);
  EXPECT_EQ(Utf8(*view.Festival), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    MonthView, SingleCell,
    testing::Values(
        // 环境日 and 芒种 on one day: the report marker is written after the festival.
        CellCase{2024, 6, 5, "芒种", ColorReport},
        CellCase{2024, 2, 4, "立春", ColorReport},
        CellCase{2024, 3, 8, "妇女节", ColorFestival},
        CellCase{2024, 5, 12, "母亲节", ColorFestival},
        CellCase{2024, 6, 10, "端午节", ColorFuchsia},
        // In a year of 12 lunar months the December terms open the next year's report.
        CellCase{2026, 12, 7, "大雪", ColorReport},
        CellCase{2026, 12, 22, "冬至", ColorReport},
        CellCase{2024, 12, 21, "冬至", ColorReport},
        // A year of 13 months lists them itself (2023 has a leap second month).
        CellCase{2023, 12, 22, "冬至", ColorReport},
        // Month starts the report does not list keep the month label: the stem and 月 in red.
        CellCase{2024, 12, 31, "腊月", ColorRed},
        // A leap eleventh month's first day shows the stem without 闰.
        CellCase{2033, 12, 22, "冬月", ColorRed}));

TEST(MonthView, MonthStartFoundInReportShowsMonthText) {
  const MonthView view = BuildMonthView(EncodeDate(2024, 3, 10));
  const MonthCell& cell = CellOfDay(view, 10);
  EXPECT_EQ(cell.LunarText.size(), 6u);
  EXPECT_EQ(cell.LunarText.substr(0, 2), Gb("二"));
  EXPECT_EQ(cell.LunarColor, ColorReport);
}

struct SpanCase {
  int Year, Month;
  int FirstPosition, LastPosition;
};

class MonthSpan : public testing::TestWithParam<SpanCase> {};

TEST_P(MonthSpan, OnlyThePositionsOfTheMonthAreVisible) {
  const SpanCase& c = GetParam();
  const MonthView view = BuildMonthView(EncodeDate(c.Year, c.Month, 1));
  ASSERT_TRUE(view.Complete);
  EXPECT_EQ(view.FirstPosition, c.FirstPosition);
  for (int k = 1; k <= GridPositions; ++k) {
    const MonthCell& cell = view.Cells[k];
    const bool inside = k >= c.FirstPosition && k <= c.LastPosition;
    EXPECT_EQ(cell.Visible, inside) << "position " << k;
    EXPECT_EQ(cell.Day, inside ? k - c.FirstPosition + 1 : 0) << "position " << k;
    if (inside) {
      EXPECT_EQ(cell.DayText, std::to_string(cell.Day));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(MonthView, MonthSpan,
                         testing::Values(SpanCase{2015, 2, 1, 28},    // starts on a Sunday, fills four rows
                                         SpanCase{2025, 3, 7, 37}));  // starts on a Saturday, ends in cell 37

TEST(MonthView, NewYearOnTheFirstOfAMonthShowsNoEve) {
  // 1 February 2003 is the first day of the first lunar month.
  const MonthView february = BuildMonthView(EncodeDate(2003, 2, 1));
  EXPECT_EQ(Utf8(CellOfDay(february, 1).LunarText), "春节");
  for (int k = 1; k <= GridPositions; ++k) {
    if (february.Cells[k].Visible) {
      EXPECT_NE(Utf8(february.Cells[k].LunarText), "除夕") << "position " << k;
    }
  }

  const MonthView january = BuildMonthView(EncodeDate(2003, 1, 31));
  const std::string last = CellOfDay(january, 31).LunarText;
  bool plainName = false;
  for (const std::string& name : LunarDayNames()) plainName = plainName || last == name;
  EXPECT_TRUE(plainName) << Utf8(last);
}

// 除夕 is the last day of the twelfth month, whether that month has 29 days (2025) or 30
// (2024): the day before 春节, named in the grid and on the festival line when selected.
TEST(MonthView, NewYearsEveAfterAShortAndALongTwelfthMonth) {
  const struct {
    int Year, Month, Eve;
    const char* EveLunarDate;
  } cases[] = {{2025, 1, 28, "甲辰年腊月廿九"}, {2024, 2, 9, "癸卯年腊月三十"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.EveLunarDate);
    const MonthView view = BuildMonthView(EncodeDate(c.Year, c.Month, c.Eve));
    ASSERT_TRUE(view.Complete);
    EXPECT_EQ(Utf8(CellOfDay(view, c.Eve).LunarText), "除夕");
    EXPECT_EQ(CellOfDay(view, c.Eve).LunarColor, ColorFuchsia);
    EXPECT_EQ(Utf8(CellOfDay(view, c.Eve + 1).LunarText), "春节");
    EXPECT_EQ(CellOfDay(view, c.Eve + 1).LunarColor, ColorFuchsia);
    EXPECT_EQ(Utf8(view.LunarDateText), c.EveLunarDate);
    ASSERT_TRUE(view.Festival.has_value());
    EXPECT_EQ(Utf8(*view.Festival), "除夕");
    for (int k = 1; k <= GridPositions; ++k) {
      if (k != view.FirstPosition + c.Eve - 1) {
        EXPECT_NE(Utf8(view.Cells[k].LunarText), "除夕") << "position " << k;
      }
    }
  }
}

// In 2022 正月初一 falls on 1 February: January's last day shows its plain lunar day and no
// cell of January reads 除夕.
TEST(MonthView, NoEveInJanuary2022WhoseNewYearIsTheFirstOfFebruary) {
  const MonthView january = BuildMonthView(EncodeDate(2022, 1, 15));
  ASSERT_TRUE(january.Complete);
  for (int k = 1; k <= GridPositions; ++k) EXPECT_NE(Utf8(january.Cells[k].LunarText), "除夕") << "position " << k;
  EXPECT_EQ(Utf8(CellOfDay(january, 31).LunarText), "廿九");
  const MonthView february = BuildMonthView(EncodeDate(2022, 2, 1));
  EXPECT_EQ(Utf8(CellOfDay(february, 1).LunarText), "春节");
}

TEST(MonthView, PlainDayFestivalLineIsEmpty) {
  const MonthView view = BuildMonthView(EncodeDate(2024, 2, 5));
  EXPECT_EQ(Utf8(CellOfDay(view, 5).LunarText), "廿六");
  ASSERT_TRUE(view.Festival.has_value());
  EXPECT_EQ(*view.Festival, "");
}

TEST(MonthView, WeekendColumnsAreRedOthersBlackAndDarkGreen) {
  const MonthView view = BuildMonthView(EncodeDate(2024, 1, 1));
  ASSERT_TRUE(view.Complete);
  int plainWeekend = 0, plainWeekday = 0;
  for (int k = 1; k <= GridPositions; ++k) {
    const MonthCell& cell = view.Cells[k];
    const bool weekend = k % 7 == 0 || k % 7 == 1;
    EXPECT_EQ(cell.DayColor, weekend ? ColorRed : ColorBlack) << "position " << k;
    bool plain = false;
    for (const std::string& name : LunarDayNames()) plain = plain || cell.LunarText == name;
    if (!cell.Visible || !plain) continue;
    EXPECT_EQ(cell.LunarColor, weekend ? ColorRed : ColorLunarText) << "position " << k;
    ++(weekend ? plainWeekend : plainWeekday);
  }
  EXPECT_GT(plainWeekend, 4);
  EXPECT_GT(plainWeekday, 10);
  // Hidden positions carry the reset colours as well.
  EXPECT_FALSE(view.Cells[37].Visible);
  EXPECT_EQ(view.Cells[37].LunarColor, ColorLunarText);
}

TEST(MonthView, LeavesTheLastDrawnDayAsSharedLunarDate) {
  BuildMonthView(EncodeDate(2024, 2, 10));
  const LunarDate drawn = LastLunarDate;
  const LunarDate last = LunarDateOf(CalendarToJulianDay(2024, 2, 29));
  EXPECT_EQ(drawn.LunarYear, last.LunarYear);
  EXPECT_EQ(drawn.MonthIndex, last.MonthIndex);
  EXPECT_EQ(drawn.DayIndex, last.DayIndex);
}

}  // namespace
}  // namespace nongli
