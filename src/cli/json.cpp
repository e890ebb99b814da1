/*
 * Builds the JSON for months, single days, the almanac and the solar terms out of values already
 * worked out elsewhere. The plain text fields are always written in Chinese, from a default-made
 * Names, and a translation is added beside them under the same keys when another language is in
 * use. Identifiers and numbers stay the same in every language, so programs should match on those
 * and not on names. Small helpers decide between null, an empty string and a value, and the larger
 * builders put their results together. Moments are written as they stand, with the offset of
 * UTC+8.
 */
#include "cli/json.h"

#include <cstdio>

#include "view/cell_names.h"
#include "view/holiday_text.h"
#include "view/solar_term_table.h"

namespace nongli::cli {
namespace {

// The colour holds red in its lowest byte, so the bytes are written from the low end up: 0x0000ff
// becomes #ff0000. Eight chars hold the sign, six digits and the closing null.
std::string Hex(uint32_t color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
  return text;
}

// These words are part of the output that readers match on, so renaming an enumerator must not
// change them. With no default in the switch, a compiler can warn about a kind left out.
const char* KindName(CellKind kind) {
  switch (kind) {
    case CellKind::LunarDay: return "lunarDay";
    case CellKind::MonthStart: return "monthStart";
    case CellKind::SolarTerm: return "solarTerm";
    case CellKind::LunarFestival: return "lunarFestival";
    case CellKind::GregorianFestival: return "gregorianFestival";
    case CellKind::TraditionalDay: return "traditionalDay";
  }
  return "";
}

// The identifier of what a cell shows: its term, festival or traditional day; null for a lunar
// day or a month start.
Json CellId(const MonthCell& cell) {
  // The kind says which of the cell's optional fields is read, and it is read without a test: a
  // cell of kind SolarTerm must have its Term, and likewise for the festivals and the traditional
  // day.
  switch (cell.Kind) {
    case CellKind::SolarTerm: return IdOf(*cell.Term);
    case CellKind::LunarFestival:
    case CellKind::GregorianFestival: return IdOf(*cell.Festival);
    case CellKind::TraditionalDay: return IdOf(*cell.Traditional);
    case CellKind::LunarDay:
    case CellKind::MonthStart: break;
  }
  return nullptr;
}

// A day's festival line named in full: the festival's full name where the window's panel has
// room for its short form only; "" on a plain lunar day, null where there is no line.
Json FestivalJson(const std::optional<std::string>& line, const std::optional<MonthCell>& cell, const Names& names) {
  if (!line) return nullptr;
  // With no cell to name, the line itself is the best there is. An empty line is passed on as ""
  // and never looked up, so a plain lunar day does not get its day name as a festival.
  return line->empty() || !cell ? *line : CellName(*cell, names);
}

// A period of the almanac with the day of it: {"id": "thirdNine", "name": "三九", "day": 5}.
template <class Period>
Json PeriodJson(const std::optional<PeriodDay<Period>>& period, const CalendarTexts& texts) {
  // Most of the year lies outside such a period, which gives null rather than an object without a
  // name.
  if (!period) return nullptr;
  return NamedJson(period->Name, texts, {{"day", period->Day}});
}

}  // namespace

// Shared by the month's cells and the single day, so both have the same shape. "holiday" is null
// when the status names no item, but the key stays.
Json HolidayStatusJson(const DayStatus& status, Region region, const CalendarTexts& texts) {
  return {{"region", IdOf(region)},
          {"kind", IdOf(status.Kind)},
          {"holiday", status.Item ? NamedJson(*status.Item, texts) : Json(nullptr)},
          {"workday", status.Workday},
          {"known", status.Known}};
}

// Tries the solar term first; otherwise the event has to hold a Festival, as std::get throws on
// anything else. The iCalendar UIDs use the same identifiers.
const char* EventId(const YearEvent& event) {
  if (const SolarTermEvent* term = std::get_if<SolarTermEvent>(&event.What)) return IdOf(term->Term);
  return IdOf(std::get<Festival>(event.What));
}

const char* AlmanacEventId(const AlmanacEvent& event) {
  // The lambda is compiled for each type the variant can hold, so a type added to it needs an IdOf
  // overload that returns the same type as the others.
  return std::visit([](auto what) { return IdOf(what); }, event.What);
}

std::string TimeText(const CivilMoment& moment) {
  char time[48];
  const TimeOfDay clock = moment.Time();
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", clock.Hour, clock.Minute, clock.Second);
  return time;
}

// The offset is a fixed text and nothing is converted, so the moment must already be in UTC+8.
std::string IsoMomentText(const CivilMoment& moment) { return IsoDateText(moment.Date()) + "T" + TimeText(moment) + "+08:00"; }

// Writes the visible days of the grid, then the festival line of the selected day. Without a
// selected day, "selectedDay" and "festival" are null, while the days are the same.
Json MonthJson(const MonthView& view, bool daySelected, const Context& context) {
  const CalendarTexts& texts = context.Texts;
  const Names chinese;
  Json days = Json::array();
  // Positions count from 1, so Cells is read from index 1. Hidden cells are skipped but keep their
  // number: "position" tells the place in the grid, not the index in the array.
  for (int k = 1; k <= GridPositions; ++k) {
    const MonthCell& cell = view.Cells[static_cast<std::size_t>(k)];
    if (!cell.Visible) continue;
    // Each colour goes out twice, as the raw number and as #rrggbb, because the raw number has its
    // bytes in the reverse order.
    Json day = {{"day", cell.Day},
                {"position", k},
                {"text", CellText(cell, chinese)},
                {"dayColor", cell.DayColor},
                {"textColor", cell.LunarColor},
                {"dayHex", Hex(cell.DayColor)},
                {"textHex", Hex(cell.LunarColor)},
                {"date", IsoDateText(CivilDateOf(sys_days{MakeDate(view.Year, view.Month, cell.Day)}))},
                {"lunar", LunarJson(cell.Lunar, texts)},
                {"kind", KindName(cell.Kind)},
                {"id", CellId(cell)},
                {"name", CellName(cell, chinese)}};
    // The region is read without a test, so a cell may carry a holiday status only when a region
    // is chosen. Without a status the key is left out, not null.
    if (cell.Holiday) day["holidayStatus"] = HolidayStatusJson(*cell.Holiday, *context.HolidayRegion, texts);
    if (Translating(texts)) {
      AddTranslation(day, texts, {{"text", CellText(cell, texts.Name())}, {"name", CellName(cell, texts.Name())}});
    }
    days.push_back(std::move(day));
  }
  // A month that is not complete gets no festival line even with a day selected; the field is then
  // null.
  const bool festivalShown = daySelected && view.Complete;
  const std::optional<std::string> line = festivalShown ? FestivalLine(view, view.Day, chinese) : std::nullopt;
  // The cell is looked up only when there is a line, and it lets FestivalJson write the full name
  // in place of the short form.
  const std::optional<MonthCell> selected = line ? std::optional(view.CellOfDay(view.Day)) : std::nullopt;
  Json month = {{"year", view.Year},
                {"month", view.Month},
                {"selectedDay", daySelected ? Json(view.Day) : Json(nullptr)},
                {"festival", FestivalJson(line, selected, chinese)},
                {"days", std::move(days)}};
  // Uses the same line and cell as the Chinese field, so the two are null, empty or filled
  // together.
  AddTranslation(month, texts, {{"festival", FestivalJson(line, selected, texts.Name())}});
  return month;
}

Json AlmanacJson(const DayAlmanac& almanac, const Context& context) {
  const CalendarTexts& texts = context.Texts;
  // The day since the phase, and its identifier also as "phase", as the shape had it before "id".
  const MoonPhaseEvent& phase = almanac.Moon.Phase;
  Json moon = NamedJson(phase.Phase, texts,
                        {{"day", almanac.Moon.Day}, {"phase", IdOf(phase.Phase)}, {"time", IsoMomentText(phase.Time)}});
  // A day without traditional days gives an empty array, whereas the periods and the plum rain
  // give null.
  Json traditional = Json::array();
  for (const TraditionalDay day : almanac.Traditional) traditional.push_back(NamedJson(day, texts));
  return {{"moon", std::move(moon)},
          {"nine", PeriodJson(almanac.Nine, texts)},
          {"dog", PeriodJson(almanac.Dog, texts)},
          {"plumRain", almanac.Plum ? NamedJson(*almanac.Plum, texts) : Json(nullptr)},
          {"phenology", NamedJson(almanac.Phenology, texts)},
          {"traditional", std::move(traditional)}};
}

// Takes the facts of the day and the extras that only some callers supply. The Chinese fields come
// first, and their translations are gathered at the end.
Json FactsJson(const DayFacts& facts, const InfoExtras& extras, const Context& context) {
  const std::optional<Pillars>& pillars = extras.Pillars;
  const CalendarTexts& texts = context.Texts;
  const Names chinese;
  Json json = {{"date", IsoDateText(facts.Date)},
               {"lunarYear", facts.Lunar.Year},
               {"lunarMonthName", chinese.LunarMonth(facts.Lunar.Month, facts.Lunar.Leap).value()},
               {"lunarDay", chinese.LunarDay(facts.Lunar.Day).value()},
               {"lunarDateText", facts.LunarDateText},
               {"zodiacYearText", facts.ZodiacText},
               {"starSign", facts.StarSign},
               {"festival", FestivalJson(facts.Festival, facts.Cell, chinese)},
               {"lunar", LunarJson(facts.Lunar, texts)}};
  // "festival" above is the one line shown for the day; this array holds all of its festivals,
  // each with its identifier and kind.
  Json festivals = Json::array();
  for (const Festival festival : facts.Festivals) {
    festivals.push_back(NamedJson(festival, texts, {{"kind", IsLunarFestival(festival) ? "lunarFestival" : "gregorianFestival"}}));
  }
  json["festivals"] = std::move(festivals);
  json["term"] = extras.Term ? NamedJson(*extras.Term, texts) : Json(nullptr);
  // Both holiday keys are left out together when the day has no status, so a reader tests for the
  // key here and not for null.
  if (facts.Holiday) {
    json["holidayStatus"] = HolidayStatusJson(*facts.Holiday, *context.HolidayRegion, texts);
    json["holidayLine"] = facts.HolidayLine;
  }
  if (pillars) {
    // The pillars as characters, and in English by their pinyin.
    const auto ganzhi = [&](const Names& names) {
      // One lambda serves both languages, which keeps the keys of the translation equal to those
      // of the Chinese pillars. The hour is added only when the pillars have one.
      std::vector<TextField> places = {{"year", names.Cycle(pillars->Year)},
                                       {"month", names.Cycle(pillars->Month)},
                                       {"day", names.Cycle(pillars->Day)}};
      if (pillars->Hour) places.push_back({"hour", names.Cycle(*pillars->Hour)});
      return places;
    };
    Json places = Json::object();
    for (const TextField& place : ganzhi(chinese)) places[place.Key] = place.Translated;
    if (Translating(texts)) AddTranslation(places, texts, ganzhi(texts.Name()));
    json["ganzhi"] = std::move(places);
  }
  // "time" is an instant everywhere else.
  if (extras.TimeOfDay) json["timeOfDay"] = *extras.TimeOfDay;
  if (facts.Almanac) json["almanac"] = AlmanacJson(*facts.Almanac, context);
  // Only translations follow, so a field meant for every language has to be set above this return.
  if (!Translating(texts)) return json;
  // The keys repeat those of the Chinese fields above; a text field added there needs its
  // counterpart here, or it stays untranslated.
  std::vector<TextField> fields = {{"lunarMonthName", texts.MonthName(facts.Lunar.Month, facts.Lunar.Leap)},
                                   {"lunarDay", texts.Name().LunarDay(facts.Lunar.Day).value()},
                                   {"lunarDateText", texts.LunarDate(facts.Lunar)},
                                   {"zodiacYearText", texts.Zodiac(facts.Lunar.Year)},
                                   {"starSign", texts.Name().Of(facts.Sign)},
                                   {"festival", FestivalJson(facts.Festival, facts.Cell, texts.Name())}};
  if (facts.Holiday) {
    // The line in the facts is finished text, so it is composed again from the status in the
    // reader's voice rather than translated.
    fields.push_back({"holidayLine", HolidayLine(*facts.Holiday, facts.Date.Year, context.Holidays(), texts.voice())});
  }
  AddTranslation(json, texts, fields);
  return json;
}

// Each row holds two solar terms and one lunar month, and they are split into two flat arrays. The
// terms array is thus twice as long as the months, and both keep the order of the rows.
Json TermsJson(const SolsticeYear& year, const Context& context) {
  const CalendarTexts& texts = context.Texts;
  const Names chinese;
  Json terms = Json::array(), months = Json::array();
  for (const SolarTermRow& row : SolarTermRows(year)) {
    // The minor term of a row is written before its major one; "major" tells them apart for a
    // reader that takes the array as one sequence.
    for (const SolarTermEvent& term : {row.Minor, row.Major}) {
      terms.push_back(NamedJson(term.Term, texts,
                                {{"major", IsMajor(term.Term)},
                                 {"longitude", LongitudeOf(term.Term)},
                                 {"time", IsoMomentText(term.Time)}}));
    }
    const LunarMonthInfo& month = row.Month;
    // "name" is the month's name alone, while "text" also takes in its number of days. "start" is
    // the moment of the new moon, not merely its date.
    Json json = {{"name", chinese.LunarMonth(month.Number, month.Leap).value()},
                 {"text", MonthStart(month.Number, month.Leap, month.Days, chinese)},
                 {"number", month.Number},
                 {"leap", month.Leap},
                 {"monthDays", month.Days},
                 {"start", IsoMomentText(month.NewMoon)}};
    if (Translating(texts)) {
      AddTranslation(json, texts,
                     {{"name", texts.MonthName(month.Number, month.Leap)},
                      {"text", MonthStart(month.Number, month.Leap, month.Days, texts.Name())}});
    }
    months.push_back(std::move(json));
  }
  // The lists are moved into the result, so neither may be used after this.
  return {{"year", year.Year}, {"terms", std::move(terms)}, {"months", std::move(months)}};
}

}  // namespace nongli::cli
