// The month model: grid positions, the order in which a lunar cell is overwritten, colours,
// the selected day and the festival line.
#include "view/month_view.h"
#include "view/day_facts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "view/cell_names.h"
#include "view/encoding.h"
#include <nongli/lunar_date.h>
#include <nongli/names.h>
#include "printers.h"

namespace nongli {
namespace {

// What a cell shows, and the festival line of the selected day, in Simplified Chinese.
std::string Text(const MonthCell& cell) { return CellText(cell, Names()); }
std::optional<std::string> FestivalOf(const MonthView& view) {
  return view.Complete ? FestivalLine(view, view.Day, Names()) : std::nullopt;
}

TEST(MonthView, SpringFestivalMonthFeb2024) {
  LunarCalendar calendar;
  const MonthView view = BuildMonthView(MakeDate(2024, 2, 10), calendar);
  ASSERT_TRUE(view.Complete);
  EXPECT_EQ(view.Year, 2024);
  EXPECT_EQ(view.Month, 2);
  EXPECT_EQ(view.Day, 10);
  EXPECT_EQ(view.FirstPosition, 5);  // 1 February 2024 is a Thursday
  EXPECT_EQ(view.DaysInMonth, 29);
  EXPECT_EQ(view.SelectedPosition, 14);

  // The 10th is a first lunar day and 气象节 too; 春节 comes last and wins.
  EXPECT_EQ(Text(view.CellOfDay(10)), "春节");
  EXPECT_EQ(view.CellOfDay(10).LunarColor, ColorFuchsia);
  EXPECT_EQ(Text(view.CellOfDay(9)), "除夕");
  EXPECT_EQ(view.CellOfDay(9).LunarColor, ColorFuchsia);
  EXPECT_EQ(Text(view.CellOfDay(24)), "元宵节");
  EXPECT_EQ(view.CellOfDay(24).LunarColor, ColorFuchsia);

  ASSERT_TRUE(FestivalOf(view).has_value());
  EXPECT_EQ(*FestivalOf(view), "春节");
  EXPECT_EQ(view.Lunar, (LunarDate{2024, 1, false, 1, 29}));
  EXPECT_EQ(LunarDateText(view.Lunar), "甲辰年正月初一");
  ASSERT_TRUE(view.Sign.has_value());
  EXPECT_EQ(Names().Of(*view.Sign), "水瓶座");
}

struct CellCase {
  int Year, Month, Day;
  const char* Text;
  uint32_t Color;
};

void PrintTo(const CellCase& c, std::ostream* out) { *out << c.Year << "-" << c.Month << "-" << c.Day; }

class SingleCell : public testing::TestWithParam<CellCase> {};

TEST_P(SingleCell, ShowsTextInColour) {
  const CellCase& c = GetParam();
  LunarCalendar calendar;
  const MonthView view = BuildMonthView(MakeDate(c.Year, c.Month, c.Day), calendar);
  ASSERT_TRUE(view.Complete);
  const MonthCell& cell = view.CellOfDay(c.Day);
  EXPECT_TRUE(cell.Visible);
  EXPECT_EQ(Text(cell), c.Text);
  EXPECT_EQ(cell.LunarColor, c.Color);
  ASSERT_TRUE(FestivalOf(view).has_value());
  EXPECT_EQ(*FestivalOf(view), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    MonthView, SingleCell,
    testing::Values(
        // 环境日 and 芒种 on one day: the solar-term marker is written after the festival.
        CellCase{2024, 6, 5, "芒种", ColorReport},
        CellCase{2024, 2, 4, "立春", ColorReport},
        CellCase{2024, 3, 8, "妇女节", ColorFestival},
        CellCase{2024, 5, 12, "母亲节", ColorFestival},
        CellCase{2024, 6, 10, "端午节", ColorFuchsia},
        // In a year of 12 lunar months the December terms are those that open the next year's
        // table.
        CellCase{2026, 12, 7, "大雪", ColorReport},
        CellCase{2026, 12, 22, "冬至", ColorReport},
        CellCase{2024, 12, 21, "冬至", ColorReport},
        // A year of 13 months lists them itself (2023 has a leap second month).
        CellCase{2023, 12, 22, "冬至", ColorReport},
        // A month that begins in late December, the first of the next year's table, looks like
        // every other month start.
        CellCase{2024, 12, 31, "腊月小", ColorReport},
        // A leap eleventh month's first day, as the table writes it.
        CellCase{2033, 12, 22, "冬闰小", ColorReport},
        // The almanac's traditional days take a cell that would show the plain lunar day.
        CellCase{2024, 3, 11, "龙抬头", ColorFuchsia},
        CellCase{2024, 4, 3, "寒食节", ColorFuchsia},
        CellCase{2024, 8, 18, "中元节", ColorFuchsia},
        CellCase{2025, 9, 16, "秋社", ColorFuchsia},
        // 2024's 秋社 falls on 和平日, whose cell it leaves to the festival.
        CellCase{2024, 9, 21, "和平日", ColorFestival},
        // 寒衣节 is 十月初一, whose cell the month start keeps.
        CellCase{2024, 11, 1, "十月大", ColorReport}));

// The traditional day a cell shows, and where another override keeps the cell, the day is
// still in the year's almanac: an override never hides it from the info panel or the list.
TEST(MonthView, TraditionalDaysOnlyOnPlainLunarDays) {
  LunarCalendar calendar;
  for (const int year : {1583, 1949, 2024, 2025, 2100}) {
    std::optional<CivilDate> previous;
    for (const AlmanacEvent& event : AlmanacOfYear(calendar, year).value()) {
      // The first of a day's traditional days takes its cell (上巳 before 寒食 in 2041).
      if (!std::holds_alternative<TraditionalDay>(event.What) || event.Date == previous) continue;
      previous = event.Date;
      const GregorianDate date{ToDays(event.Date).value()};
      const MonthView view = BuildMonthView(date, calendar);
      const MonthCell& cell = view.CellOfDay(DayOf(date));
      if (cell.Kind == CellKind::TraditionalDay) {
        EXPECT_EQ(cell.LunarColor, ColorFuchsia);
        continue;
      }
      // What keeps the cell is one of the grid's own overrides, never the plain lunar day.
      EXPECT_NE(cell.Kind, CellKind::LunarDay) << IsoDateText(event.Date);
      EXPECT_FALSE(cell.Traditional) << IsoDateText(event.Date);
    }
  }
}

// A month start the solar-term table lists shows the table's month text, six GB2312 bytes.
TEST(MonthView, MonthStartFoundInTheTableShowsItsMonthText) {
  LunarCalendar calendar;
  const MonthView view = BuildMonthView(MakeDate(2024, 3, 10), calendar);
  const MonthCell& cell = view.CellOfDay(10);
  EXPECT_EQ(Text(cell), "二月大");
  EXPECT_EQ(Utf8ToGb2312(Text(cell)).size(), 6u);
  EXPECT_EQ(cell.LunarColor, ColorReport);
}

struct SpanCase {
  int Year, Month;
  int FirstPosition, LastPosition;
};

void PrintTo(const SpanCase& c, std::ostream* out) { *out << c.Year << "-" << c.Month; }

class MonthSpan : public testing::TestWithParam<SpanCase> {};

TEST_P(MonthSpan, OnlyThePositionsOfTheMonthAreVisible) {
  const SpanCase& c = GetParam();
  LunarCalendar calendar;
  const MonthView view = BuildMonthView(MakeDate(c.Year, c.Month, 1), calendar);
  ASSERT_TRUE(view.Complete);
  EXPECT_EQ(view.FirstPosition, c.FirstPosition);
  EXPECT_EQ(view.DaysInMonth, c.LastPosition - c.FirstPosition + 1);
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

// 1 February 2003 is the first day of the first lunar month: its eve is January's last day,
// which reads 除夕 in the festivals' colour, as the engine and info say.
TEST(MonthView, NewYearOnTheFirstOfAMonthHasItsEveOnThePreviousMonthsLastDay) {
  LunarCalendar calendar;
  const MonthView february = BuildMonthView(MakeDate(2003, 2, 1), calendar);
  EXPECT_EQ(Text(february.CellOfDay(1)), "春节");
  for (int k = 1; k <= GridPositions; ++k) {
    if (february.Cells[k].Visible) {
      EXPECT_NE(Text(february.Cells[k]), "除夕") << "position " << k;
    }
  }

  const MonthView january = BuildMonthView(MakeDate(2003, 1, 31), calendar);
  EXPECT_EQ(january.CellOfDay(31).Kind, CellKind::LunarFestival) << Text(january.CellOfDay(31));
  EXPECT_EQ(Text(january.CellOfDay(31)), "除夕");
  EXPECT_EQ(january.CellOfDay(31).LunarColor, ColorFuchsia);
  EXPECT_EQ(FestivalOf(january), "除夕");
}

// 除夕 is the last day of the twelfth month, whether that month has 29 days (2025) or 30
// (2024): the day before 春节, named in the grid and on the festival line when selected.
TEST(MonthView, NewYearsEveAfterAShortAndALongTwelfthMonth) {
  const struct {
    int Year, Month, Eve;
    const char* EveLunarDate;
  } cases[] = {{2025, 1, 28, "甲辰年腊月廿九"}, {2024, 2, 9, "癸卯年腊月三十"}};
  LunarCalendar calendar;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.EveLunarDate);
    const MonthView view = BuildMonthView(MakeDate(c.Year, c.Month, c.Eve), calendar);
    ASSERT_TRUE(view.Complete);
    EXPECT_EQ(Text(view.CellOfDay(c.Eve)), "除夕");
    EXPECT_EQ(view.CellOfDay(c.Eve).LunarColor, ColorFuchsia);
    EXPECT_EQ(Text(view.CellOfDay(c.Eve + 1)), "春节");
    EXPECT_EQ(view.CellOfDay(c.Eve + 1).LunarColor, ColorFuchsia);
    EXPECT_EQ(LunarDateText(view.Lunar), c.EveLunarDate);
    EXPECT_EQ(view.Lunar.Day, view.Lunar.MonthDays);
    ASSERT_TRUE(FestivalOf(view).has_value());
    EXPECT_EQ(*FestivalOf(view), "除夕");
    for (int k = 1; k <= GridPositions; ++k) {
      if (k != view.FirstPosition + c.Eve - 1) {
        EXPECT_NE(Text(view.Cells[k]), "除夕") << "position " << k;
      }
    }
  }
}

// Every year whose 正月初一 falls on the 1st of a Gregorian month in 1900-2100 has its eve on the
// last day of the month before.
TEST(MonthView, EveOnTheLastDayOfTheMonthBeforeANewYearOnTheFirst) {
  LunarCalendar calendar;
  const struct {
    int Year, Month, Day;
  } eves[] = {{1919, 1, 31}, {2003, 1, 31}, {2022, 1, 31}, {2041, 1, 31}, {2052, 1, 31}, {2098, 1, 31}};
  for (const auto& eve : eves) {
    const MonthView month = BuildMonthView(MakeDate(eve.Year, eve.Month, eve.Day), calendar);
    ASSERT_TRUE(month.Complete);
    EXPECT_EQ(Text(month.CellOfDay(eve.Day)), "除夕") << eve.Year;
    const MonthView next = BuildMonthView(MakeDate(eve.Year, eve.Month + 1, 1), calendar);
    EXPECT_EQ(Text(next.CellOfDay(1)), "春节") << eve.Year;
  }
}

// The grid shows no festival the engine does not give the day, and 除夕 wherever the engine
// gives it: every day of 1901-2100 (a sample of months when sanitized).
TEST(MonthView, FestivalsOfTheGridAreTheEnginesEveryDayOf1901To2100) {
  LunarCalendar calendar;
#ifdef NONGLI_SANITIZED
  constexpr int Step = 37;
#else
  constexpr int Step = 1;
#endif
  for (int index = 0; index < 200 * 12; index += Step) {
    const int year = 1901 + index / 12, month = 1 + index % 12;
    const MonthView view = BuildMonthView(MakeDate(year, month, 1), calendar);
    ASSERT_TRUE(view.Complete) << year << "-" << month;
    for (int day = 1; day <= view.DaysInMonth; ++day) {
      const MonthCell& cell = view.CellOfDay(day);
      const std::vector<Festival> festivals = FestivalsOfDay(calendar, CivilDate{year, month, day}).value();
      const auto given = [&](Festival festival) {
        return std::find(festivals.begin(), festivals.end(), festival) != festivals.end();
      };
      if (cell.Festival) {
        EXPECT_TRUE(given(*cell.Festival)) << year << "-" << month << "-" << day << " " << Text(cell);
      }
      if (given(Festival::NewYearsEve)) {
        EXPECT_EQ(cell.Festival, Festival::NewYearsEve) << year << "-" << month << "-" << day;
      }
    }
  }
}

// Every traditional day of the almanac shows in its cell, unless the cell shows a festival, a
// term or a month start: in the months of 1901-2100 and of the years around the change of
// calendar, where a Gregorian month's days belong to two Julian years.
TEST(MonthView, TraditionalDaysOfTheAlmanacAllShow) {
  LunarCalendar calendar;
  std::vector<int> years;
  for (int year = 1901; year <= 2100; year += 7) years.push_back(year);
  for (const int year : {1, 2, 1500, 1580, 1581, 1582, 1583, 9998, 9999}) years.push_back(year);
  for (const int year : years) {
    std::optional<CivilDate> previous;
    for (const AlmanacEvent& event : AlmanacOfYear(calendar, year).value()) {
      // The first of a day's traditional days takes its cell (上巳 before 寒食 in 2041).
      if (!std::holds_alternative<TraditionalDay>(event.What) || event.Date == previous) continue;
      previous = event.Date;
      const std::optional<GregorianDate> shown = GridDateOf(ToDays(event.Date).value());
      if (!shown) continue;
      const MonthView view = BuildMonthView(*shown, calendar);
      const MonthCell& cell = view.CellOfDay(DayOf(*shown));
      EXPECT_NE(cell.Kind, CellKind::LunarDay) << IsoDateText(event.Date);
      if (cell.Kind == CellKind::TraditionalDay) {
        EXPECT_EQ(cell.Traditional, std::get<TraditionalDay>(event.What)) << IsoDateText(event.Date);
      }
    }
  }
}

TEST(MonthView, PlainDayFestivalLineIsEmpty) {
  LunarCalendar calendar;
  const MonthView view = BuildMonthView(MakeDate(2024, 2, 5), calendar);
  EXPECT_EQ(Text(view.CellOfDay(5)), "廿六");
  ASSERT_TRUE(FestivalOf(view).has_value());
  EXPECT_EQ(*FestivalOf(view), "");
  ASSERT_TRUE(view.Sign.has_value());
  EXPECT_EQ(Names().Of(*view.Sign), "水瓶座");
}

TEST(MonthView, WeekendColumnsAreRedOthersBlackAndDarkGreen) {
  LunarCalendar calendar;
  const MonthView view = BuildMonthView(MakeDate(2024, 1, 1), calendar);
  ASSERT_TRUE(view.Complete);
  int plainWeekend = 0, plainWeekday = 0;
  for (int k = 1; k <= GridPositions; ++k) {
    const MonthCell& cell = view.Cells[k];
    const bool weekend = k % 7 == 0 || k % 7 == 1;
    EXPECT_EQ(cell.DayColor, weekend ? ColorRed : ColorBlack) << "position " << k;
    if (!cell.Visible || cell.Kind != CellKind::LunarDay) continue;
    EXPECT_EQ(cell.LunarColor, weekend ? ColorRed : ColorLunarText) << "position " << k;
    ++(weekend ? plainWeekend : plainWeekday);
  }
  EXPECT_GT(plainWeekend, 4);
  EXPECT_GT(plainWeekday, 10);
  // Hidden positions carry the reset colours as well.
  EXPECT_FALSE(view.Cells[37].Visible);
  EXPECT_EQ(view.Cells[37].LunarColor, ColorLunarText);
}

// The selected day's lunar date is what the calendar gives for it; each plain cell shows the
// lunar day of its date, in years before the Gregorian reform too, whose grid counts the
// Gregorian days (1582-10-04 of the grid is 1582-09-24 of the Julian calendar).
TEST(MonthView, LunarDaysAreTheCalendarsAnswers) {
  LunarCalendar calendar;
  for (const GregorianDate date : {MakeDate(2024, 2, 29), MakeDate(2033, 12, 31), MakeDate(1900, 1, 1),
                                   MakeDate(1582, 10, 4), MakeDate(1, 1, 1)}) {
    const MonthView view = BuildMonthView(date, calendar);
    ASSERT_TRUE(view.Complete);
    EXPECT_EQ(view.Lunar, calendar.DateOf(sys_days{date}).value());
    for (int d = 1; d <= view.DaysInMonth; ++d) {
      const MonthCell& cell = view.CellOfDay(d);
      const LunarDate lunar = calendar.DateOf(sys_days{MakeDate(view.Year, view.Month, d)}).value();
      EXPECT_EQ(cell.Lunar, lunar) << view.Year << "-" << view.Month << "-" << d;
      if (cell.Kind == CellKind::LunarDay) {
        EXPECT_EQ(Text(cell), LunarDayName(lunar.Day)) << view.Year << "-" << view.Month << "-" << d;
      }
      if (lunar.Day == 1) {
        EXPECT_NE(cell.Kind, CellKind::LunarDay) << view.Year << "-" << view.Month << "-" << d;
      }
    }
  }
  EXPECT_EQ(BuildMonthView(MakeDate(1582, 10, 4), calendar).CellOfDay(4).Lunar,
            calendar.DateOf(CivilDate{1582, 9, 24}).value());
}

// Every month start shows the month as the solar-term table names it, with its length, in the
// table's colour: in late December too, and for a leap month, unless a solar term that comes
// first in the table, or 春节, takes the day.
TEST(MonthView, EveryMonthStartShowsItsMonthAsTheTableNamesIt) {
  LunarCalendar calendar;
  int starts = 0, late = 0;
  for (int year = 1990; year <= 2060; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const MonthView view = BuildMonthView(MakeDate(year, month, 1), calendar);
      for (int d = 1; d <= view.DaysInMonth; ++d) {
        const MonthCell& cell = view.CellOfDay(d);
        if (cell.Lunar.Day != 1) continue;
        const std::string where = std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(d);
        if (cell.Kind == CellKind::SolarTerm) continue;
        if (cell.Kind == CellKind::LunarFestival) {
          EXPECT_EQ(Text(cell), "春节") << where;
          continue;
        }
        EXPECT_EQ(cell.Kind, CellKind::MonthStart) << where;
        EXPECT_EQ(Text(cell), MonthStart(cell.Lunar.Month, cell.Lunar.Leap, cell.Lunar.MonthDays, Names())) << where;
        EXPECT_EQ(cell.LunarColor, ColorReport) << where;
        ++starts;
        late += month == 12 && d >= 22;
      }
    }
  }
  EXPECT_GT(starts, 750);
  EXPECT_GT(late, 20);
}

struct MonthStartCase {
  GregorianDate Date;
  const char* Text;
};

// 2033-12-22 begins the leap eleventh month; late December month starts look like the others.
TEST(MonthView, LeapAndLateDecemberMonthStarts) {
  const MonthStartCase cases[] = {{MakeDate(2033, 12, 22), "冬闰小"}, {MakeDate(2024, 12, 31), "腊月小"},
                                  {MakeDate(2005, 12, 31), "腊月小"}, {MakeDate(2016, 12, 29), "腊月大"},
                                  {MakeDate(2027, 12, 28), "腊月小"}, {MakeDate(2011, 12, 25), "腊月小"}};
  LunarCalendar calendar;
  for (const MonthStartCase& c : cases) {
    const MonthView view = BuildMonthView(c.Date, calendar);
    const MonthCell& cell = view.CellOfDay(DayOf(c.Date));
    EXPECT_EQ(Text(cell), c.Text) << YearOf(c.Date);
    EXPECT_EQ(cell.Kind, CellKind::MonthStart) << YearOf(c.Date);
    EXPECT_EQ(cell.LunarColor, ColorReport) << YearOf(c.Date);
    EXPECT_EQ(FestivalOf(view), c.Text) << YearOf(c.Date);
  }
  const MonthView leap = BuildMonthView(MakeDate(2033, 12, 22), calendar);
  EXPECT_EQ(leap.Lunar, (LunarDate{2033, 11, true, 1, 29}));
}

}  // namespace
}  // namespace nongli
