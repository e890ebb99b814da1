// What the info panel shows of a day, for a day of the shown month and for any civil date.
#include "view/day_facts.h"

#include "view/almanac_text.h"

#include <gtest/gtest.h>

#include "printers.h"

namespace nongli {
namespace {

// The festival line of the selected day, in Simplified Chinese.
std::optional<std::string> FestivalOf(const MonthView& view) {
  return view.Complete ? FestivalLine(view, view.Day, Names()) : std::nullopt;
}

TEST(FactsOfShownDay, TheSelectedSpringFestival) {
  LunarCalendar calendar;
  const MonthView view = BuildMonthView(MakeDate(2024, 2, 10), calendar);
  const DayFacts facts = FactsOfShownDay(view, 10, calendar, DateFormat{}, Voice());
  EXPECT_EQ(facts.Date, (CivilDate{2024, 2, 10}));
  EXPECT_EQ(facts.SelectedDateText, "选定日期为：2024/2/10");
  EXPECT_EQ(facts.Lunar, view.Lunar);
  EXPECT_EQ(facts.LunarDateText, "甲辰年正月初一");
  EXPECT_EQ(facts.ZodiacText, "甲辰龙");
  EXPECT_EQ(facts.StarSign, "水瓶座");
  ASSERT_TRUE(facts.Festival.has_value());
  EXPECT_EQ(*facts.Festival, "春节");
}

// Any day of the shown month, not only the selected one, with the date in the format's pattern.
TEST(FactsOfShownDay, OtherDaysOfTheMonth) {
  LunarCalendar calendar;
  const MonthView view = BuildMonthView(MakeDate(2024, 2, 10), calendar);
  DateFormat format;
  format.Separator = '.';
  format.ShortPattern = "dd/mm/yyyy";
  const struct {
    int Day;
    const char* DateText;
    const char* LunarDate;
    const char* Zodiac;
    const char* StarSign;
    const char* Festival;
  } cases[] = {
      {5, "选定日期为：05.02.2024", "癸卯年腊月廿六", "癸卯兔", "水瓶座", ""},
      {9, "选定日期为：09.02.2024", "癸卯年腊月三十", "癸卯兔", "水瓶座", "除夕"},
      {19, "选定日期为：19.02.2024", "甲辰年正月初十", "甲辰龙", "双鱼座", "雨水"},
      {24, "选定日期为：24.02.2024", "甲辰年正月十五", "甲辰龙", "双鱼座", "元宵节"},
  };
  for (const auto& c : cases) {
    const DayFacts facts = FactsOfShownDay(view, c.Day, calendar, format, Voice());
    EXPECT_EQ(facts.Date, (CivilDate{2024, 2, c.Day}));
    EXPECT_EQ(facts.SelectedDateText, c.DateText);
    EXPECT_EQ(facts.Lunar, calendar.DateOf(facts.Date).value());
    EXPECT_EQ(facts.LunarDateText, c.LunarDate);
    EXPECT_EQ(facts.ZodiacText, c.Zodiac);
    EXPECT_EQ(facts.StarSign, c.StarSign);
    ASSERT_TRUE(facts.Festival.has_value()) << c.Day;
    EXPECT_EQ(*facts.Festival, c.Festival);
  }
}

// A date the grid shows is described through its month view, the festival line included.
TEST(FactsOfDate, DateOfTheGridAsItsMonthViewShowsIt) {
  LunarCalendar calendar;
  for (const CivilDate date : {CivilDate{2024, 6, 5}, CivilDate{2024, 2, 5}, CivilDate{2025, 1, 28}}) {
    const MonthView view = BuildMonthView(MakeDate(date.Year, date.Month, date.Day), calendar);
    const DayFacts facts = FactsOfDate(date, calendar, IsoDateFormat(), Voice());
    const DayFacts shown = FactsOfShownDay(view, date.Day, calendar, IsoDateFormat(), Voice());
    EXPECT_EQ(facts.Date, date);
    EXPECT_EQ(facts.SelectedDateText, "选定日期为：" + IsoDateText(date));
    EXPECT_EQ(facts.SelectedDateText, shown.SelectedDateText);
    EXPECT_EQ(facts.Lunar, shown.Lunar);
    EXPECT_EQ(facts.LunarDateText, shown.LunarDateText);
    EXPECT_EQ(facts.ZodiacText, shown.ZodiacText);
    EXPECT_EQ(facts.StarSign, shown.StarSign);
    EXPECT_EQ(facts.Festival, FestivalOf(view));
  }
  EXPECT_EQ(FactsOfDate(CivilDate{2024, 6, 5}, calendar, IsoDateFormat(), Voice()).Festival, "芒种");
}

// Beyond the grid's years a date keeps its ISO text, and has no festival line.
TEST(FactsOfDate, DateBeyondTheGrid) {
  LunarCalendar calendar;
  const DayFacts facts = FactsOfDate(CivilDate{-100, 3, 5}, calendar, DateFormat{}, Voice());
  EXPECT_EQ(facts.Date, (CivilDate{-100, 3, 5}));
  EXPECT_EQ(facts.SelectedDateText, "选定日期为：-0100-03-05");
  EXPECT_EQ(facts.Lunar, calendar.DateOf(CivilDate{-100, 3, 5}).value());
  EXPECT_EQ(facts.LunarDateText, LunarDateText(facts.Lunar));
  EXPECT_EQ(facts.ZodiacText, ZodiacYearText(facts.Lunar.Year));
  EXPECT_EQ(facts.StarSign, "双鱼座");
  EXPECT_FALSE(facts.Festival.has_value());
}

// A Julian date before the reform is the day the grid shows under its Gregorian name: its
// lunar date and festival line are those of that day, its date text the Julian date asked for.
TEST(FactsOfDate, JulianDateDescribedByTheDayTheGridShows) {
  LunarCalendar calendar;
  const DayFacts facts = FactsOfDate(CivilDate{1582, 10, 4}, calendar, IsoDateFormat(), Voice());
  const MonthView view = BuildMonthView(MakeDate(1582, 10, 14), calendar);
  EXPECT_EQ(facts.Date, (CivilDate{1582, 10, 4}));
  EXPECT_EQ(facts.SelectedDateText, "选定日期为：1582-10-04");
  EXPECT_EQ(facts.Lunar, calendar.DateOf(CivilDate{1582, 10, 4}).value());
  EXPECT_EQ(facts.Lunar, view.CellOfDay(14).Lunar);
  EXPECT_EQ(facts.Festival, FestivalOf(view));
  // Julian 0001-01-01 is a day of Gregorian year 0, which the grid does not show.
  EXPECT_FALSE(FactsOfDate(CivilDate{1, 1, 1}, calendar, IsoDateFormat(), Voice()).Festival.has_value());
}

TEST(GridDateOf, GregorianDaysOfTheYearsOneTo9999) {
  const struct {
    CivilDate Date;
    const char* Shown;  // ISO, or "" for none
  } cases[] = {
      {{1, 1, 3}, "0001-01-01"},      {{9999, 12, 31}, "9999-12-31"}, {{1, 1, 1}, ""},
      {{-1, 12, 31}, ""},             {{2024, 2, 29}, "2024-02-29"},  {{1582, 10, 4}, "1582-10-14"},
      {{1582, 10, 15}, "1582-10-15"}, {{1500, 2, 29}, "1500-03-10"},
  };
  for (const auto& c : cases) {
    const std::optional<GregorianDate> shown = GridDateOf(ToDays(c.Date).value());
    const std::string text = shown ? IsoDateText({YearOf(*shown), MonthOf(*shown), DayOf(*shown)}) : "";
    EXPECT_EQ(text, c.Shown) << IsoDateText(c.Date);
  }
}

}  // namespace
}  // namespace nongli

namespace nongli {
namespace {

// The almanac's line of the info panel in each script, long for the terminal and short for the
// window; the phase's time on its own day.
TEST(DayFacts, AlmanacLineInEveryScript) {
  LunarCalendar calendar;
  const struct {
    CivilDate Date;
    Script In;
    bool Short;
    const char* Line;
  } cases[] = {
      {{2024, 7, 25}, Script::Simplified, false, "月相：望第5天  中伏第1天  候：腐草为萤"},
      {{2024, 7, 25}, Script::Traditional, false, "月相：望第5天  中伏第1天  候：腐草為螢"},
      {{2024, 7, 25}, Script::English, false, "Moon: Full Moon, day 5  Middle Fu, day 1  Pentad: Rotting grass turns into fireflies"},
      {{2024, 7, 25}, Script::Simplified, true, "望第5天 中伏第1天 腐草为萤"},
      // 春分 2024-03-20: the second pentad from the 25th.
      {{2024, 3, 25}, Script::Simplified, true, "望 15:00 雷乃发声"},
      {{2024, 6, 11}, Script::Simplified, true, "朔第6天 入梅 鵙始鸣"},
      // The full moon of 2024-11-15 21:28 UT, on the 16th in China.
      {{2024, 11, 16}, Script::Traditional, false, "月相：望 05:28  候：地始凍"},
  };
  for (const auto& c : cases) {
    const DayAlmanac almanac = AlmanacOfDay(calendar, c.Date).value();
    const std::string line = AlmanacLine(almanac, Voice(Language{c.In}), c.Short);
    EXPECT_EQ(line, c.Line) << IsoDateText(c.Date);
  }
}

}  // namespace
}  // namespace nongli
