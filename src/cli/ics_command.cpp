// nongli ics [YEAR | FROM..TO] [--festivals] [--terms] [--timed-terms] [--lunar-days] [--holidays]
// [--moon] [--almanac] [--anniversary NAME=MONTH-DAY]: an iCalendar (RFC 5545) calendar built with libical. Every
// event is an all-day event on its date in China, solar terms too (their moment in UTC+8 in the
// description), so that every client in every zone shows them on the day the grid does; with
// --timed-terms the terms are instants written in UTC, which no client reads otherwise. UIDs
// are made from what an event is and when, by its identifier (festival-20260217-springFestival),
// never by its name, so that importing a newer export, in any language and after a name was
// corrected, updates the events instead of adding them twice.
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "cli/calendar_writer.h"
#include "cli/commands.h"
#include "view/day_count.h"
#include "view/message.h"
#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/json.h"
#include "cli/output.h"
#include "view/encoding.h"
#include "cli/lunar_input.h"
#include "view/quoted.h"
#include "cli/today.h"
#include "view/holiday_text.h"
#include <nongli/almanac.h>
#include <nongli/anniversary.h>
#include <nongli/festivals.h>

namespace nongli::cli {
namespace {

// FNV-1a: a short stable digest of an anniversary the user named, for its UID.
std::string Digest(std::string_view text) {
  uint64_t hash = 1469598103934665603ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char hex[24];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

std::string DateKey(const CivilDate& date) {
  char key[24];
  std::snprintf(key, sizeof key, "%04d%02d%02d", date.Year, date.Month, date.Day);
  return key;
}

struct YearRange {
  int32_t First, Last;
};

YearRange ParseRange(const std::vector<std::string>& args) {
  if (args.empty()) {
    const int32_t year = TodayCivilDate().Year;
    return {year, year};
  }
  if (args.size() > 1) throw UsageError(Say("ics takes one year or a range of years, e.g. 2025 or 2025..2027"), true);
  const std::string& arg = args[0];
  const std::size_t dots = arg.find("..");
  if (dots == std::string::npos) {
    const int32_t year = ParseYear(arg);
    return {year, year};
  }
  const YearRange range{ParseYear(arg.substr(0, dots)),
                        ParseYear(arg.substr(dots + 2))};
  if (range.First > range.Last) throw UsageError(Say("%1$s: the range runs backwards", {view::Quoted(arg)}));
  if (range.Last - range.First >= 100) throw UsageError(Say("%1$s: at most 100 years at once", {view::Quoted(arg)}));
  return range;
}

struct NamedAnniversary {
  std::string Name;
  std::string Given;
  LunarMonthDay MonthDay;
};

// White space, and the characters that show as nothing: what a name made of them alone looks
// like in a calendar is an event without a title.
bool ShowsAsBlank(uint32_t point) {
  return (point >= 0x09 && point <= 0x0D) || point == 0x20 || point == 0x85 || point == 0xA0 || point == 0x115F ||
         point == 0x1160 || point == 0x1680 || point == 0x180E || (point >= 0x2000 && point <= 0x200D) ||
         point == 0x2028 || point == 0x2029 || point == 0x202F || point == 0x205F || point == 0x2060 ||
         point == 0x3000 || point == 0x3164 || point == 0xFEFF || point == 0xFFA0;
}

bool IsBlankName(std::string_view name) {
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t length = view::Utf8SequenceLength(name.substr(i));
    if (length == 0 || !ShowsAsBlank(CodePointOf(name.substr(i, length)))) return false;
    i += length;
  }
  return true;
}

NamedAnniversary ParseAnniversary(const std::string& text) {
  const std::size_t equals = text.rfind('=');
  if (equals == std::string::npos || equals == 0) {
    throw UsageError(Say("--anniversary %1$s: write NAME=MONTH-DAY, e.g. \"妈妈生日=三月初八\"", {view::Quoted(text)}), true);
  }
  if (IsBlankName(std::string_view(text).substr(0, equals))) {
    throw UsageError(Say("--anniversary %1$s: the name is blank; write NAME=MONTH-DAY, e.g. \"妈妈生日=三月初八\"",
                         {view::Quoted(text)}),
                     true);
  }
  NamedAnniversary anniversary{text.substr(0, equals), text.substr(equals + 1), {}};
  Message error;
  if (!ParseLunarMonthDay(anniversary.Given, anniversary.MonthDay, error)) {
    throw UsageError(Say("--anniversary %1$s: %2$s", {view::Quoted(text), error}), true);
  }
  return anniversary;
}

// Calendar text is UTF-8 without control characters (RFC 5545, 3.3.11): a name that holds one,
// or bytes that are no UTF-8, is refused with what is wrong, never passed on or dropped.
void CheckCalendarText(const std::string& option, const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = view::Utf8SequenceLength(std::string_view(text).substr(i));
    if (length == 0) throw UsageError(Say("%1$s %2$s: not valid UTF-8 text", {option, view::Quoted(text)}), true);
    const std::string character = text.substr(i, length);
    const uint32_t point = CodePointOf(character);
    if ((point < 0x20 && point != '\t') || (point >= 0x7F && point <= 0x9F)) {
      throw UsageError(Say("%1$s %2$s: a control character (U+%3$s) has no place in calendar text",
                           {option, view::Quoted(text), CodePointHex(character)}),
                       true);
    }
    i += length;
  }
}

// The anniversaries asked for, each once: the same NAME=DAY twice is one event a year, said so.
std::vector<NamedAnniversary> ParseAnniversaries(const std::vector<std::string>& texts, const Context& context) {
  std::vector<NamedAnniversary> anniversaries;
  std::set<std::string> seen;
  for (const std::string& text : texts) {
    CheckCalendarText("--anniversary", text);
    NamedAnniversary anniversary = ParseAnniversary(text);
    if (!seen.insert(anniversary.Name + "=" + anniversary.Given).second) {
      context.Warn(Say("--anniversary %1$s is given more than once; written once", {view::Quoted(text)}));
      continue;
    }
    anniversaries.push_back(std::move(anniversary));
  }
  return anniversaries;
}

}  // namespace

int RunIcs(const Options& options, const Context& context, Output& out) {
  const CalendarTexts& texts = context.Texts;
  const Voice& voice = texts.voice();
  const YearRange range = ParseRange(options.Arguments);
  const std::vector<NamedAnniversary> anniversaries = ParseAnniversaries(options.Anniversaries, context);
  // Kinds named replace the default of festivals and terms; anniversaries come on top of either.
  const bool chosen = options.Festivals || options.Terms || options.TimedTerms || options.LunarDays || options.Holidays ||
                      options.Moon || options.Almanac;
  const bool festivals = options.Festivals || !chosen, terms = options.Terms || options.TimedTerms || !chosen;

  LunarCalendar calendar;
  CalendarWriter writer(out);
  for (int32_t year = range.First; year <= range.Last; ++year) {
    // The year's events, when festivals or terms are asked for.
    const std::vector<YearEvent> events =
        festivals || terms ? EventsOfYear(calendar, year).value() : std::vector<YearEvent>();
    for (const YearEvent& event : events) {
      if (const SolarTermEvent* term = std::get_if<SolarTermEvent>(&event.What)) {
        if (!terms) continue;
        const std::string uid = "term-" + DateKey(event.Date) + "-" + IdOf(term->Term);
        const std::string name = texts.EventName(event);
        const std::string when = IsoDateText(term->Time.Date()) + " " + TimeText(term->Time);
        const std::string description = voice.Say("%1$s at %2$s (UTC+8)", {name, when});
        if (options.TimedTerms) {
          writer.TimedEvent(uid, name, term->Time, description);
        } else {
          writer.AllDayEvent(uid, name, event.Date, description);
        }
      } else if (festivals) {
        writer.AllDayEvent("festival-" + DateKey(event.Date) + "-" + IdOf(std::get<Festival>(event.What)), texts.EventName(event),
                           event.Date);
      }
    }
    if (options.Moon) {
      for (const MoonPhaseEvent& phase : MoonPhasesOfYear(calendar, year).value()) {
        const std::string name = texts.Name().Of(phase.Phase);
        const std::string when = IsoDateText(phase.Time.Date()) + " " + TimeText(phase.Time);
        const std::string description = voice.Say("%1$s at %2$s (UTC+8)", {name, when});
        writer.AllDayEvent("moon-" + DateKey(phase.Time.Date()) + "-" + IdOf(phase.Phase), name, phase.Time.Date(),
                           description);
      }
    }
    if (options.Almanac) {
      for (const AlmanacEvent& event : AlmanacOfYear(calendar, year).value()) {
        writer.AllDayEvent("almanac-" + DateKey(event.Date) + "-" + AlmanacEventId(event), texts.AlmanacEventName(event),
                           event.Date);
      }
    }
    if (options.LunarDays) {
      for (sys_days day = view::DaysOf({year, 1, 1}); day <= view::DaysOf({year, 12, 31}); day += std::chrono::days{1}) {
        const CivilDate date = CivilDateOf(day);
        const LunarDate lunar = calendar.DateOf(day).value();
        writer.AllDayEvent("lunar-" + DateKey(date), texts.LunarDay(lunar), date, texts.LunarDate(lunar));
      }
    }
  }
  if (options.Holidays) {
    const HolidayCalendar& holidays = context.HolidaysAsked();
    // The mainland's UIDs were published without a region; the others carry theirs.
    const std::string prefix =
        holidays.region() == Region::MainlandChina ? "holiday-" : std::string("holiday-") + IdOf(holidays.region()) + "-";
    // A year's notice may arrange the last days of the year before.
    for (int32_t year = range.First; year <= range.Last + 1; ++year) {
      const Result<HolidayYear> arranged = holidays.YearOf(year);
      if (!arranged) {
        if (year <= range.Last) context.Warn(UnknownYearMessage(year, holidays));
        continue;
      }
      for (const ArrangedDay& day : arranged->Days) {
        if (day.Date.Year < range.First || day.Date.Year > range.Last) continue;
        const bool off = day.Kind != DayKind::MakeUpWorkday;
        const std::string name = texts.Name().Of(day.Item);
        const std::string summary = off ? voice.Say("%1$s (day off)", {name}) : voice.Tr("Make-up workday");
        const DayStatus status{day.Kind, day.Item, !off, day.Kind != DayKind::StatutoryDayOff};
        writer.AllDayEvent(prefix + (off ? "off-" : "work-") + DateKey(day.Date), summary, day.Date,
                           HolidayLine(status, day.Date.Year, holidays, voice));
      }
    }
  }
  for (const NamedAnniversary& anniversary : anniversaries) {
    const LunarMonthDay& md = anniversary.MonthDay;
    // Lunar years whose days may fall in the civil years asked for.
    for (int32_t lunarYear = range.First - 1; lunarYear <= range.Last; ++lunarYear) {
      if (lunarYear == 0) continue;
      const Result<Anniversary> found = AnniversaryInYear(calendar, lunarYear, md);
      if (!found || found->Date.Year < range.First || found->Date.Year > range.Last) continue;
      std::string description = voice.Say("%1$s: %2$s", {anniversary.Given, texts.LunarDate(found->Lunar)});
      const std::string note = texts.MovedNote(*found, md.Month, md.Day);
      if (!note.empty()) description = voice.Say("%1$s; %2$s", {description, note});
      writer.AllDayEvent("anniversary-" + Digest(anniversary.Name + "=" + anniversary.Given) + "-" + std::to_string(lunarYear),
                          anniversary.Name, found->Date, description);
    }
  }
  writer.Finish();
  return 0;
}

}  // namespace nongli::cli
