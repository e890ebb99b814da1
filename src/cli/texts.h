// What the terminal program writes about the calendar, in the calendar's language: its names
// from the library's names module, its words from the catalogue of that language (view/voice.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nongli/almanac.h>
#include <nongli/anniversary.h>
#include <nongli/festivals.h>
#include <nongli/lunar_date.h>
#include <nongli/names.h>
#include <nongli/pillars.h>
#include <nongli/solar_terms.h>

#include "view/day_facts.h"
#include "view/month_view.h"
#include "view/voice.h"

namespace nongli::cli {

class CalendarTexts {
 public:
  explicit CalendarTexts(nongli::Voice voice = nongli::Voice()) : voice_(std::move(voice)) {}

  // Why an anniversary moved, "" when it did not: the leap month asked for is missing that year,
  // or the month is a day short of the 30th asked for.
  std::string MovedNote(const Anniversary& anniversary, int askedMonth, int askedDay) const;

  const nongli::Voice& voice() const { return voice_; }
  bool English() const { return voice_.English(); }
  // The names in the language's script.
  const Names& Name() const { return voice_.names(); }

  std::string LunarDate(const nongli::LunarDate& date) const { return Name().LunarDateText(date); }  // 甲辰年正月初一
  std::string LunarDay(const nongli::LunarDate& date) const { return Name().MonthDayText(date.MonthDay()); }  // 正月初一
  std::string Zodiac(int32_t lunarYear) const { return Name().ZodiacYear(lunarYear); }              // 甲辰龙
  std::string CyclicYear(int32_t lunarYear) const { return Name().CyclicYear(lunarYear); }          // 甲辰
  std::string MonthName(int month, bool leap) const { return Name().LunarMonth(month, leap).value(); }  // 闰四月

  // The month grid: the text of a cell, and the lines under the grid that name the festivals
  // and terms its cells have no room to name (in English).
  std::string CellText(const MonthCell& cell) const { return nongli::CellText(cell, Name()); }
  std::vector<std::string> Legend(const MonthView& view, int width) const;
  // The mark after a day number: 休 on a day off, 班 on a make-up workday (in every language,
  // as the phone calendars write them; the English legend says what they mean).
  std::string DayMark(DayKind kind) const { return Names().Of(kind); }
  std::string MonthTitle(int year, int month, const std::string& cyclicYears, bool withYear) const;
  std::string YearTitle(int year) const;

  // The info panel, and the four pillars with how their year differs from the lunar year.
  std::vector<std::string> PanelLines(const DayFacts& facts) const;
  // The day's holiday status (春节放假, 工作日 ...), once the facts have it.
  std::vector<std::string> HolidayLines(const DayFacts& facts) const;
  std::string PillarsLine(const Pillars& pillars) const;
  // The day's almanac (月相, 数九 or 伏, 梅, 候, traditional days), once the facts have it.
  std::vector<std::string> AlmanacLines(const DayFacts& facts) const;

  // A year's festival list: the weekday, an event's name and its kind.
  std::string Weekday(int weekday) const {
    return Name().WeekdayShort(std::chrono::weekday(static_cast<unsigned>(weekday)));
  }
  std::string EventName(const YearEvent& event) const;
  std::string EventKindText(const YearEvent& event) const;
  std::string AlmanacEventName(const AlmanacEvent& event) const;
  std::string AlmanacKindText(const AlmanacEvent& event) const;

 private:
  nongli::Voice voice_;
};

}  // namespace nongli::cli
