// What the month grid shows for a date: both cells of each of the 37 positions (seven columns,
// Sunday first, six rows), the selected day and its star sign. The window and the terminal
// program both draw from this one model. A cell holds what it shows as identifiers; CellText
// renders it in a script.
// A MonthView is a value; building one is as safe on several threads as the LunarCalendar it
// is given, which is.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <nongli/almanac.h>
#include <nongli/calendar.h>
#include <nongli/festivals.h>
#include <nongli/holidays.h>
#include <nongli/lunar_date.h>
#include <nongli/names.h>
#include <nongli/solar_terms.h>

#include "view/gregorian.h"

namespace nongli {

// Colour numbers: blue * 65536 + green * 256 + red.
inline constexpr uint32_t ColorBlack = 0;
inline constexpr uint32_t ColorRed = 255;
inline constexpr uint32_t ColorLunarText = 16384;    // dark green of plain lunar days
inline constexpr uint32_t ColorFestival = 33023;     // a Gregorian festival, orange
inline constexpr uint32_t ColorReport = 16733011;    // a solar term or the start of a lunar month
inline constexpr uint32_t ColorFuchsia = 16711935;   // 除夕, 春节 and the lunar festivals

inline constexpr int GridPositions = 37;

// What a lunar cell shows.
enum class CellKind { LunarDay, MonthStart, SolarTerm, LunarFestival, GregorianFestival, TraditionalDay };

struct MonthCell {
  bool Visible = false;
  int Day = 0;            // day of the month; 0 where the position holds no day
  std::string DayText;    // the day number in decimal
  uint32_t DayColor = ColorBlack;
  uint32_t LunarColor = ColorLunarText;
  CellKind Kind = CellKind::LunarDay;
  LunarDate Lunar;                          // of the day; a month start shows its month
  std::optional<nongli::SolarTerm> Term;    // when it shows a solar term
  std::optional<nongli::Festival> Festival;  // when it shows a festival
  std::optional<nongli::TraditionalDay> Traditional;  // when it shows a traditional day (龙抬头 ...)
  std::optional<DayStatus> Holiday;          // once MarkHolidays has run: 休 or 班 on arranged days
};

// What the cell shows, in a script: the lunar day (初一), a month start as the solar-term table
// writes it (腊月大, 冬闰小), a solar term, a festival in its short form (博物馆), or a
// traditional day. An English name
// does not fit a cell: in English every cell shows the lunar day (15) or month (M8, LM6), and
// what it stands for is told beside the grid (CellName).
std::string CellText(const MonthCell& cell, const Names& names);

// What the cell stands for in full: the festival (国际博物馆日), term or traditional day, the
// month that begins (腊月大; Month 12 begins), or the lunar day (十五; Day 15).
std::string CellName(const MonthCell& cell, const Names& names);

struct MonthView {
  int Year = 0, Month = 0, Day = 0;  // the date shown; Day is the selected day
  LunarDate Lunar;                   // of the selected day
  std::array<MonthCell, GridPositions + 1> Cells;  // positions 1..37; entry 0 unused
  int FirstPosition = 0;             // the position of day 1: its weekday, 1 = Sunday
  int DaysInMonth = 0;
  int SelectedPosition = 0;          // 0 when the selected day was not drawn
  std::optional<StarSign> Sign;      // of the selected day, once it was drawn
  bool Complete = false;             // false when an error cut the drawing of the days short

  const MonthCell& CellOfDay(int day) const { return Cells[static_cast<std::size_t>(FirstPosition + day - 1)]; }
};

// The festival line of a day of the view, as the window's panel shows it: its cell's text when
// that names a festival (its short form; in English its name), a solar term or a month start, ""
// on a plain lunar day; none when the drawing was cut short before it. Lists and JSON name the
// day in full (CellName).
std::optional<std::string> FestivalLine(const MonthView& view, int day, const Names& names);

// The month of a date of the years 1..9999, that date selected. Each lunar cell shows the
// lunar day, overwritten in this order by what applies: a Gregorian festival, the first solar
// term or month start of the day in the order of the solar-term table, 春节, the day's lunar
// festival as the engine gives it (除夕 on the last day of the twelfth month, the last day of a
// Gregorian month too); a traditional day of the almanac (龙抬头, 寒食节 ...) only where the cell
// still shows the plain lunar day. Errors before the days are drawn propagate; an error while
// drawing them leaves the remaining days hidden and Complete false.
MonthView BuildMonthView(GregorianDate date, const LunarCalendar& calendar);

// Sets the holiday status of every visible cell: a day off (休) or make-up workday (班) where a
// notice arranges the day. Safe on several threads with one HolidayCalendar.
void MarkHolidays(MonthView& view, const HolidayCalendar& holidays);

}  // namespace nongli
