#include "cli/texts.h"
#include "view/messages.h"

#include <array>

#include "cli/month_text.h"
#include "view/almanac_text.h"
#include "view/holiday_text.h"

namespace nongli::cli {
namespace {

constexpr std::array<std::string_view, 7> ChineseWeekdays = {"日", "一", "二", "三", "四", "五", "六"};
constexpr std::array<std::string_view, 7> EnglishWeekdays = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

// A grid cell of six columns at most in English: the lunar day ("15"), or the month on its
// first day ("M8", "LM6").
std::string EnglishCellText(const LunarDate& date) {
  if (date.Day != 1) return std::to_string(date.Day);
  return (date.Leap ? "LM" : "M") + std::to_string(date.Month);
}

}  // namespace

std::string CalendarTexts::CellName(const MonthCell& cell) const {
  if (!English()) return nongli::CellText(cell, names_);
  switch (cell.Kind) {
    case CellKind::LunarDay: return names_.LunarDay(cell.Lunar.Day);
    case CellKind::MonthStart: return names_.LunarMonth(cell.Lunar.Month, cell.Lunar.Leap) + " begins";
    default: return nongli::CellText(cell, names_);
  }
}

std::string CalendarTexts::FestivalName(const DayFacts& facts) const {
  if (!facts.Festival || !facts.Cell || facts.Festival->empty()) return facts.Festival.value_or("");
  return CellName(*facts.Cell);
}

std::string CalendarTexts::MovedNote(const Anniversary& anniversary, int askedMonth, int askedDay) const {
  // A message, in the language of messages: the English numbers and the Chinese names go in,
  // for each language to take its own.
  const Names chinese;
  const std::string year = std::to_string(anniversary.Lunar.Year), month = std::to_string(askedMonth);
  std::string note;
  if (anniversary.MonthMoved) {
    note = Say("Leap Month %1$s kept in Month %1$s: %2$s has no leap month %1$s",
               {month, year, chinese.LunarMonth(askedMonth, true), chinese.LunarMonth(askedMonth, false)});
  }
  if (anniversary.DayMoved) {
    const std::string day = Say("Day %1$s kept on Day %2$s: the month has %3$s days",
                                {std::to_string(askedDay), std::to_string(anniversary.Lunar.Day),
                                 std::to_string(anniversary.Lunar.MonthDays), chinese.LunarDay(askedDay),
                                 chinese.LunarDay(anniversary.Lunar.Day)});
    note = note.empty() ? day : Say("%1$s; %2$s", {note, day});
  }
  return note;
}

std::string CalendarTexts::WeekdayHeading(int weekday) const {
  return std::string(English() ? EnglishWeekdays.at(static_cast<std::size_t>(weekday))
                               : ChineseWeekdays.at(static_cast<std::size_t>(weekday)));
}

std::string CalendarTexts::CellText(const MonthCell& cell) const {
  return English() ? EnglishCellText(cell.Lunar) : nongli::CellText(cell, names_);
}

std::vector<std::string> CalendarTexts::Legend(const MonthView& view, int width) const {
  std::vector<std::string> lines;
  if (!English()) return lines;
  std::string line;
  for (int day = 1; day <= view.DaysInMonth; ++day) {
    const MonthCell& cell = view.CellOfDay(day);
    if (!cell.Visible || cell.Kind == CellKind::LunarDay || cell.Kind == CellKind::MonthStart) continue;
    const std::string entry = std::to_string(day) + " " + CellName(cell);
    if (!line.empty() && view::DisplayWidth(line) + 2 + view::DisplayWidth(entry) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : ", ") + entry;
  }
  if (!line.empty()) lines.push_back(line);
  bool marked = false;
  for (const MonthCell& cell : view.Cells) marked = marked || (cell.Visible && cell.Holiday && cell.Holiday->Kind != DayKind::Ordinary);
  if (marked) lines.push_back("休 day off, 班 make-up workday");
  return lines;
}

std::string CalendarTexts::MonthTitle(int year, int month, const std::string& cyclicYears, bool withYear) const {
  if (English()) {
    return names_.GregorianMonth(month) + (withYear ? " " + std::to_string(year) : std::string()) + "  " + cyclicYears;
  }
  return (withYear ? std::to_string(year) + "年" : std::string()) + std::to_string(month) + "月  " + cyclicYears;
}

std::string CalendarTexts::YearTitle(int year) const { return English() ? std::to_string(year) : std::to_string(year) + "年"; }

std::vector<std::string> CalendarTexts::PanelLines(const DayFacts& facts) const {
  std::string first = English() ? "Date: " + IsoDateText(facts.Date) : facts.SelectedDateText;
  if (facts.Festival && !facts.Festival->empty()) first += "  " + (English() ? FestivalName(facts) : *facts.Festival);
  // The day's other festivals, which its cell has no room for.
  for (const Festival festival : facts.Festivals) {
    if (!facts.Cell || facts.Cell->Festival != festival) first += "  " + names_.Of(festival);
  }
  if (!English()) return {first, facts.LunarDateText + "  " + facts.StarSign + "  " + facts.ZodiacText};
  return {first, "Lunar date: " + names_.LunarDateText(facts.Lunar) + "  Star sign: " + names_.Of(facts.Sign)};
}

std::vector<std::string> CalendarTexts::HolidayLines(const DayFacts& facts) const {
  if (!facts.Holiday) return {};
  return {HolidayLine(*facts.Holiday, facts.Date.Year, names_)};
}

std::vector<std::string> CalendarTexts::AlmanacLines(const DayFacts& facts) const {
  if (!facts.Almanac) return {};
  return {AlmanacLine(*facts.Almanac, names_)};
}

std::string CalendarTexts::PillarsLine(const Pillars& pillars) const {
  const Names chinese;  // the pillars are written in characters in every language
  const auto name = [&](CyclePlace place) { return chinese.Cycle(place); };
  if (English()) {
    return "Four pillars (八字): year " + name(pillars.Year) + ", month " + name(pillars.Month) + ", day " +
           name(pillars.Day) + (pillars.Hour ? ", hour " + name(*pillars.Hour) : std::string()) +
           " (their year begins at Start of Spring; the lunar year and its animal at Month 1, Day 1)";
  }
  return "八字：" + name(pillars.Year) + "年 " + name(pillars.Month) + "月 " + name(pillars.Day) + "日" +
         (pillars.Hour ? " " + name(*pillars.Hour) + "时" : std::string()) + "（年以立春为界，农历年与生肖以正月初一为界）";
}

std::string CalendarTexts::Weekday(int weekday) const {
  const std::string name = names_.Weekday(weekday);
  return English() ? name.substr(0, 3) : name;
}

std::string CalendarTexts::EventName(const YearEvent& event) const {
  return event.Term ? names_.Of(*event.Term) : names_.Of(*event.Festival);
}

std::string CalendarTexts::EventKindText(EventKind kind) const {
  switch (kind) {
    case EventKind::LunarFestival: return English() ? "lunar festival" : "农历节日";
    case EventKind::GregorianFestival: return English() ? "festival" : "公历节日";
    case EventKind::SolarTerm: return English() ? "solar term" : "节气";
  }
  return "";
}

std::string CalendarTexts::AlmanacEventName(const AlmanacEvent& event) const {
  switch (event.Kind) {
    case AlmanacKind::Nine: return names_.Of(*event.Nine);
    case AlmanacKind::Dog: return names_.Of(*event.Dog);
    case AlmanacKind::PlumRain: return names_.Of(*event.Plum);
    case AlmanacKind::Traditional: return names_.Of(*event.Traditional);
  }
  return "";
}

std::string CalendarTexts::AlmanacKindText(AlmanacKind kind) const {
  switch (kind) {
    case AlmanacKind::Nine: return English() ? "nines of winter" : "数九";
    case AlmanacKind::Dog: return English() ? "dog days" : "三伏";
    case AlmanacKind::PlumRain: return English() ? "plum rain" : "梅雨";
    case AlmanacKind::Traditional: return English() ? "traditional day" : "传统节日";
  }
  return "";
}

}  // namespace nongli::cli
