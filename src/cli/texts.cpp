#include "cli/texts.h"

#include "cli/month_text.h"
#include "view/almanac_text.h"
#include "view/catalogue.h"
#include "view/holiday_text.h"

namespace nongli::cli {

std::string CalendarTexts::MovedNote(const Anniversary& anniversary, int askedMonth, int askedDay) const {
  // The numbers for English, the month and day names for the languages that write them.
  const Names& names = Name();
  const std::string year = std::to_string(anniversary.Lunar.Year), month = std::to_string(askedMonth);
  std::string note;
  if (anniversary.MonthMoved) {
    note = voice_.Say(
        "Leap Month %1$s kept in Month %1$s: %2$s has no leap month %1$s",
        {month, year, names.LunarMonth(askedMonth, true).value(), names.LunarMonth(askedMonth, false).value()});
  }
  if (anniversary.DayMoved) {
    const std::string day = voice_.Say("Day %1$s kept on Day %2$s: the month has %3$s days",
                                       {std::to_string(askedDay), std::to_string(anniversary.Lunar.Day),
                                        std::to_string(anniversary.Lunar.MonthDays), names.LunarDay(askedDay).value(),
                                        names.LunarDay(anniversary.Lunar.Day).value()});
    note = note.empty() ? day : voice_.Say("%1$s; %2$s", {note, day});
  }
  return note;
}

std::vector<std::string> CalendarTexts::Legend(const MonthView& view, int width) const {
  std::vector<std::string> lines;
  // A Chinese cell names what it stands for; an English one has room for the lunar day only.
  if (!English()) return lines;
  std::string line;
  for (int day = 1; day <= view.DaysInMonth; ++day) {
    const MonthCell& cell = view.CellOfDay(day);
    if (!cell.Visible || cell.Kind == CellKind::LunarDay || cell.Kind == CellKind::MonthStart) continue;
    const std::string entry = std::to_string(day) + " " + CellName(cell, Name());
    if (!line.empty() && view::DisplayWidth(line) + 2 + view::DisplayWidth(entry) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : ", ") + entry;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string CalendarTexts::MonthTitle(int year, int month, const std::string& cyclicYears, bool withYear) const {
  const std::string monthName = Name().GregorianMonth(std::chrono::month(static_cast<unsigned>(month)));
  const std::string number = std::to_string(month), yearNumber = std::to_string(year);
  const std::string title = withYear ? voice_.SayFor("month title", "%1$s %2$s", {monthName, yearNumber, number})
                                     : voice_.SayFor("month title", "%1$s", {monthName, number});
  return title + "  " + cyclicYears;
}

std::string CalendarTexts::YearTitle(int year) const { return voice_.SayFor("year title", "%1$s", {std::to_string(year)}); }

std::vector<std::string> CalendarTexts::PanelLines(const DayFacts& facts) const {
  std::string first = facts.SelectedDateText;
  // The festival in full: the window's panel has room for its short form only.
  if (facts.Festival && !facts.Festival->empty()) first += "  " + (facts.Cell ? CellName(*facts.Cell, Name()) : *facts.Festival);
  // The day's other festivals, which its cell has no room for.
  for (const Festival festival : facts.Festivals) {
    if (!facts.Cell || facts.Cell->Festival != festival) first += "  " + Name().Of(festival);
  }
  return {first, voice_.Say("Lunar date: %1$s  Star sign: %2$s", {facts.LunarDateText, facts.StarSign, facts.ZodiacText})};
}

std::vector<std::string> CalendarTexts::HolidayLines(const DayFacts& facts) const {
  if (!facts.Holiday) return {};
  return {facts.HolidayLine};
}

std::vector<std::string> CalendarTexts::AlmanacLines(const DayFacts& facts) const {
  if (!facts.Almanac) return {};
  return {facts.AlmanacLine};
}

std::string CalendarTexts::PillarsLine(const Pillars& pillars) const {
  const Names chinese;  // the pillars are written in characters in every language
  const auto name = [&](CyclePlace place) { return chinese.Cycle(place); };
  const std::string hour = pillars.Hour ? voice_.Say(", hour %1$s", {name(*pillars.Hour)}) : std::string();
  return voice_.Say(
      "Four pillars (八字): year %1$s, month %2$s, day %3$s%4$s (their year begins at Start of Spring; the lunar year "
      "and its animal at Month 1, Day 1)",
      {name(pillars.Year), name(pillars.Month), name(pillars.Day), hour});
}

std::string CalendarTexts::EventName(const YearEvent& event) const {
  if (const SolarTermEvent* term = std::get_if<SolarTermEvent>(&event.What)) return Name().Of(term->Term);
  return Name().Of(std::get<Festival>(event.What));
}

std::string CalendarTexts::EventKindText(const YearEvent& event) const {
  if (const Festival* festival = std::get_if<Festival>(&event.What)) {
    return IsLunarFestival(*festival) ? voice_.Tr("lunar festival") : voice_.Tr("festival");
  }
  return voice_.Tr("solar term");
}

std::string CalendarTexts::AlmanacEventName(const AlmanacEvent& event) const {
  return std::visit([this](auto what) { return Name().Of(what); }, event.What);
}

std::string CalendarTexts::AlmanacKindText(const AlmanacEvent& event) const {
  // In the order of the alternatives: 数九, 伏, 梅, traditional days.
  switch (event.What.index()) {
    case 0: return voice_.Tr("nines of winter");
    case 1: return voice_.Tr("dog days");
    case 2: return voice_.Tr("plum rain");
    default: return voice_.Tr("traditional day");
  }
}

}  // namespace nongli::cli
