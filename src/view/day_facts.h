// What the info panel tells about one day: its date, lunar date, star sign, cyclic year with
// zodiac animal, and festival or solar term, as identifiers and as texts in a script. Made here
// once for the window's panel and for `nongli info` alike.
// The functions are as safe on several threads as the LunarCalendar they are given, which is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nongli/almanac.h>
#include <nongli/calendar.h>
#include <nongli/date.h>
#include <nongli/festivals.h>
#include <nongli/holidays.h>
#include <nongli/lunar_date.h>
#include <nongli/names.h>

#include "view/date_format.h"
#include "view/month_view.h"
#include "view/voice.h"

namespace nongli {

struct DayFacts {
  CivilDate Date;
  std::string SelectedDateText;  // 选定日期为： and the date; Date: and the date
  LunarDate Lunar;
  std::string LunarDateText;     // 甲辰年正月初一
  std::string ZodiacText;        // 甲辰龙
  nongli::StarSign Sign = nongli::StarSign::Capricorn;
  std::string StarSign;          // 水瓶座
  // The day's cell when the grid shows it, and its festival line: the cell's text when that is
  // a festival, a solar term or a month start, "" on a plain lunar day; unset where the grid
  // does not show the day.
  std::optional<MonthCell> Cell;
  std::optional<std::string> Festival;
  // Every festival of the day, the one its cell shows among them: 中秋节 and 国庆节 on 2020-10-01.
  std::vector<nongli::Festival> Festivals;
  // Once AddHolidayFacts has run: the day's holiday status and its line (春节放假, 工作日 ...).
  std::optional<DayStatus> Holiday;
  std::string HolidayLine;
  // Once AddAlmanacFacts has run: the day's almanac and its line (望 20:26  三九第5天 ...).
  std::optional<DayAlmanac> Almanac;
  std::string AlmanacLine;
};

// A day of the shown month (1..view.DaysInMonth), with the date in the format's short pattern
// and the festival line read from its cell, in the voice's language.
DayFacts FactsOfShownDay(const MonthView& view, int day, const LunarCalendar& calendar, const DateFormat& format,
                         const Voice& voice);

// Any valid civil date: a day the month grid shows through its month view (the Gregorian month
// that holds the day), any other with no festival line. The date text is ISO (-0100-03-05)
// where the date is not the grid's (a Julian date before 1582-10-15).
DayFacts FactsOfDate(const CivilDate& date, const LunarCalendar& calendar, const DateFormat& format, const Voice& voice);

// Adds the day's holiday status and line to the facts.
void AddHolidayFacts(DayFacts& facts, const HolidayCalendar& holidays, const Voice& voice);

// Adds the day's almanac and its line; a day outside the almanac's years has neither.
void AddAlmanacFacts(DayFacts& facts, const LunarCalendar& calendar, const Voice& voice);

// The date under which the month grid, which counts Gregorian days of the years 1..9999,
// shows a day; none for a day outside those years.
std::optional<GregorianDate> GridDateOf(sys_days day);

}  // namespace nongli
