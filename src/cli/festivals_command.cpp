// nongli festivals [YEAR]: the year's festivals, solar terms and almanac days in date order.
#include <array>
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "view/day_count.h"
#include "view/message.h"
#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/json.h"
#include "cli/json_writer.h"
#include "cli/month_text.h"
#include "cli/today.h"
#include <nongli/almanac.h>
#include <nongli/festivals.h>

namespace nongli::cli {
namespace {

// 0 for Sunday.
int WeekdayOf(const CivilDate& date) { return static_cast<int>(std::chrono::weekday{view::DaysOf(date)}.c_encoding()); }

const char* KindName(const YearEvent& event) {
  if (const Festival* festival = std::get_if<Festival>(&event.What)) {
    return IsLunarFestival(*festival) ? "lunarFestival" : "gregorianFestival";
  }
  return "solarTerm";
}

const char* AlmanacKindName(const AlmanacEvent& event) {
  // In the order of the alternatives: 数九, 伏, 梅, traditional days.
  constexpr const char* Names[] = {"nine", "dog", "plumRain", "traditional"};
  return Names[event.What.index()];
}

// The moment of a solar term; none for a festival.
const CivilMoment* TermTime(const YearEvent& event) {
  const SolarTermEvent* term = std::get_if<SolarTermEvent>(&event.What);
  return term ? &term->Time : nullptr;
}

// One line of the list: a festival or term, or an almanac day, which follows the festivals and
// terms of its date.
struct Entry {
  CivilDate Date;
  const YearEvent* Event = nullptr;
  const AlmanacEvent* Almanac = nullptr;
};

std::vector<Entry> Merged(const std::vector<YearEvent>& events, const std::vector<AlmanacEvent>& almanac) {
  std::vector<Entry> entries;
  std::size_t a = 0;
  for (const YearEvent& event : events) {
    for (; a < almanac.size() && view::DaysOf(almanac[a].Date) < view::DaysOf(event.Date); ++a) entries.push_back({almanac[a].Date, nullptr, &almanac[a]});
    entries.push_back({event.Date, &event, nullptr});
  }
  for (; a < almanac.size(); ++a) entries.push_back({almanac[a].Date, nullptr, &almanac[a]});
  return entries;
}

std::string NameOf(const Entry& entry, const CalendarTexts& texts) {
  return entry.Event ? texts.EventName(*entry.Event) : texts.AlmanacEventName(*entry.Almanac);
}

// The text and blanks to the column, two at least.
std::string Padded(const std::string& text, int columns) {
  return text + std::string(static_cast<std::size_t>(std::max(2, columns - view::DisplayWidth(text))), ' ');
}

}  // namespace

int RunFestivals(const Options& options, const Context& context, Output& out) {
  const CalendarTexts& texts = context.Texts;
  if (options.Arguments.size() > 1) throw UsageError(Say("festivals takes at most one year"), true);
  const int32_t year =
      options.Arguments.empty() ? TodayCivilDate().Year : ParseYear(options.Arguments[0]);
  LunarCalendar calendar;
  const std::vector<YearEvent> events = EventsOfYear(calendar, year).value();
  const std::vector<AlmanacEvent> almanac = AlmanacOfYear(calendar, year).value();
  const std::vector<Entry> entries = Merged(events, almanac);
  if (options.Json) {
    const CalendarTexts chinese;
    JsonArrayWriter list(out);
    for (const Entry& entry : entries) {
      nlohmann::ordered_json item = {{"date", IsoDateText(entry.Date)},
                                     {"weekday", WeekdayOf(entry.Date)},
                                     {"id", entry.Event ? EventId(*entry.Event) : AlmanacEventId(*entry.Almanac)},
                                     {"name", NameOf(entry, chinese)},
                                     {"kind", entry.Event ? KindName(*entry.Event) : AlmanacKindName(*entry.Almanac)}};
      if (const CivilMoment* time = entry.Event ? TermTime(*entry.Event) : nullptr) item["time"] = IsoMomentText(*time);
      AddTranslation(item, texts, {{"name", NameOf(entry, texts)}});
      list.Add(item);
    }
    list.Finish();
    return 0;
  }
  // The kinds line up after the year's longest Chinese name (中国人民解放军建军纪念日); after the
  // common English ones, as the longest run past a terminal's width.
  int nameColumns = 36;
  if (!texts.English()) {
    nameColumns = 8;
    for (const Entry& entry : entries) nameColumns = std::max(nameColumns, view::DisplayWidth(NameOf(entry, texts)) + 2);
  }
  for (const Entry& entry : entries) {
    const std::string kind = entry.Event ? texts.EventKindText(*entry.Event) : texts.AlmanacKindText(*entry.Almanac);
    std::string line = IsoDateText(entry.Date) + "  " + texts.Weekday(WeekdayOf(entry.Date)) + "  " +
                       Padded(NameOf(entry, texts), nameColumns) + kind;
    if (const CivilMoment* time = entry.Event ? TermTime(*entry.Event) : nullptr) line += " " + TimeText(*time);
    out.Line(line);
  }
  return 0;
}

}  // namespace nongli::cli
