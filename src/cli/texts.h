// What the terminal program writes about the calendar, in the language it speaks. Chinese texts
// are written in Simplified characters; the output turns them into Traditional ones when that is
// the language, so one set of Chinese texts serves both scripts. English has texts of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "lunar/day_facts.h"
#include "lunar/ganzhi.h"
#include "lunar/lunar_date.h"
#include "lunar/month_view.h"
#include "lunar/year_events.h"

namespace nongli::cli {

class CalendarTexts {
 public:
  explicit CalendarTexts(Language language) : language_(language), english_(language == Language::English) {}

  Language Lang() const { return language_; }
  bool English() const { return english_; }

  // A festival, solar term or star sign named in Chinese.
  std::string Name(std::string_view chinese) const;
  std::string LunarDate(const nongli::LunarDate& date) const;  // 甲辰年正月初一
  std::string LunarDay(const nongli::LunarDate& date) const;   // 正月初一, without the year
  std::string Zodiac(int32_t lunarYear) const;                 // 甲辰龙
  std::string CyclicYear(int32_t lunarYear) const;             // 甲辰
  std::string MonthName(int month, bool leap) const;           // 闰四月

  // The month grid: headings of the columns (weekday 0 is Sunday), the text of a cell, and the
  // lines under the grid that name its festivals and terms (English only: a cell has no room).
  std::string WeekdayHeading(int weekday) const;
  std::string CellText(const MonthCell& cell) const;
  // What a cell's text stands for, in full: the festival, the term, the day or the month.
  std::string CellName(const MonthCell& cell) const;
  // The festival line of the info panel in full.
  std::string FestivalName(const DayFacts& facts) const;
  std::vector<std::string> Legend(const MonthView& view, int width) const;
  std::string MonthTitle(int year, int month, const std::string& cyclicYears, bool withYear) const;
  std::string YearTitle(int year) const;

  // The info panel, and the four pillars with how their year differs from the lunar year.
  std::vector<std::string> PanelLines(const DayFacts& facts) const;
  std::string PillarsLine(const Pillars& pillars) const;

  // A year's festival list: the weekday and the kind of an event.
  std::string Weekday(int weekday) const;
  std::string EventKindText(EventKind kind) const;

 private:
  Language language_;
  bool english_;
};

}  // namespace nongli::cli
