// The smaller commands: info, terms, and the entry of convert.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "view/date_format.h"
#include "view/message.h"
#include "view/encoding.h"
#include "cli/commands.h"
#include "cli/convert_command.h"
#include "cli/convert_stream.h"
#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/json.h"
#include "cli/json_writer.h"
#include "cli/today.h"
#include "cli/lunar_input.h"
#include "view/quoted.h"
#include "view/day_facts.h"
#include <nongli/pillars.h>
#include "view/solar_term_table.h"

#include <algorithm>

namespace nongli::cli {

namespace {

// H:MM or HH:MM of the calendar's civil time, UTC+8, and :SS after them for the second: ASCII
// digits around the colons and nothing else, no sign, blank or single-digit minute or second.
TimeOfDay ParseTime(const std::string& text) {
  const auto digits = [](std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::string_view all(text);
  const std::size_t colon = all.find(':');
  const bool placed = colon == 1 || colon == 2;
  const bool seconds = placed && all.size() == colon + 6 && all[colon + 3] == ':';
  const std::string_view minute = placed ? all.substr(colon + 1, 2) : std::string_view();
  const std::string_view second = seconds ? all.substr(colon + 4) : std::string_view();
  const bool shaped = placed && (all.size() == colon + 3 || seconds) && digits(all.substr(0, colon)) &&
                      minute.size() == 2 && digits(minute) && (!seconds || digits(second));
  if (!shaped) throw UsageError(Say("%1$s: not a time; write H:MM or HH:MM (UTC+8), e.g. 14:30", {view::Quoted(text)}));
  const TimeOfDay time{std::stoi(text.substr(0, colon)), std::stoi(std::string(minute)),
                       seconds ? std::stoi(std::string(second)) : 0};
  if (!time.ok()) {
    throw UsageError(Say("%1$s: no time of day; times run from 0:00 to 23:59 (UTC+8)", {view::Quoted(text)}));
  }
  return time;
}

// HH:MM, or HH:MM:SS when it was given to the second, as info --json gives the time it used.
std::string TimeOfDayText(const TimeOfDay& time, bool seconds) {
  char text[12];
  if (seconds) {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.Hour % 100, time.Minute % 100, time.Second % 100);
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d", time.Hour % 100, time.Minute % 100);
  }
  return text;
}

}  // namespace

int RunInfo(const Options& options, const Context& context, Output& out) {
  const auto& args = options.Arguments;
  if (args.size() > 2) throw UsageError(Say("info takes a date and a time at most"), true);
  const CivilDate date = args.empty() ? TodayCivilDate() : ParseDateOrThrow(args[0]);
  const std::optional<TimeOfDay> time = args.size() == 2 ? std::optional(ParseTime(args[1])) : std::nullopt;
  LunarCalendar calendar;
  // JSON gives the Simplified texts, with those of another language beside them.
  const Voice voice = options.Json ? Voice() : context.Texts.voice();
  DayFacts facts = FactsOfDate(date, calendar, IsoDateFormat(), voice);
  if (context.HolidayRegion) AddHolidayFacts(facts, context.Holidays(), voice);
  AddAlmanacFacts(facts, calendar, voice);
  const Pillars pillars =
      FourPillars(calendar, date, time, options.DayStartsAtMidnight ? DayBoundary::AtMidnight : DayBoundary::At2300)
          .value();
  if (options.Json) {
    InfoExtras extras{std::nullopt, pillars,
                      time ? std::optional(TimeOfDayText(*time, std::count(args[1].begin(), args[1].end(), ':') == 2)) : std::nullopt};
    for (const SolarTermEvent& term : SolarTermsOfYear(calendar, date.Year).value()) {
      if (term.Time.Date() == date) extras.Term = term.Term;
    }
    WriteJson(FactsJson(facts, extras, context), out);
    return 0;
  }
  for (const std::string& line : context.Texts.PanelLines(facts)) out.Line(line);
  out.Line(context.Texts.PillarsLine(pillars));
  for (const std::string& line : context.Texts.AlmanacLines(facts)) out.Line(line);
  for (const std::string& line : context.Texts.HolidayLines(facts)) out.Line(line);
  return 0;
}

int RunTerms(const Options& options, const Context& context, Output& out) {
  if (options.Arguments.size() > 1) throw UsageError(Say("terms takes at most one year"), true);
  const int32_t year = options.Arguments.empty() ? YearOf(TodayDate())
                                                      : ParseYear(options.Arguments[0]);
  LunarCalendar calendar;
  const SolsticeYear terms = SolsticeYearOf(calendar, year).value();
  if (options.Json) {
    WriteJson(TermsJson(terms, context), out);
    return 0;
  }
  if (options.Raw) {
    // The table's own bytes: GB2312 with CR LF, whatever the locale.
    out.Raw(Utf8ToGb2312(SolarTermTableText(terms, Names())));
    return 0;
  }
  const Voice& voice = context.Texts.voice();
  out.Line(SolarTermTableTitle(year, voice));
  if (const std::string heading = SolarTermTableHeading(voice); !heading.empty()) out.Line(heading);
  for (const std::string& line : SolarTermTableLines(terms, voice.names())) out.Line(line);
  return 0;
}

int RunConvert(const Options& options, const Context& context, Output& out) {
  const auto& args = options.Arguments;
  const Direction direction = options.Lunar ? Direction::FromLunar : Direction::ToLunar;
  if (args.size() == 1 && args[0] == "-") return ConvertInput(STDIN_FILENO, out, direction, options.Json, context.Texts, context.Messages);
  for (const std::string& arg : args) {
    if (arg == "-") throw UsageError(Say("convert reads standard input (-) only on its own"), true);
  }
  if (options.Lunar) {
    if (args.empty()) throw UsageError(Say("convert --lunar takes lunar dates, or - to read them from standard input"), true);
    // Every date is checked before anything is written, then converted again as it is
    // written: a long command line's dates are not held twice.
    LunarCalendar calendar;
    const int32_t thisYear = TodayCivilDate().Year;  // where a cyclic year alone is read
    for (const std::string& arg : args) CivilDateOfLunarOrThrow(arg, thisYear, calendar);
    for (const std::string& arg : args) {
      const CivilDate date = CivilDateOfLunarOrThrow(arg, thisYear, calendar);
      if (options.Json) {
        WriteJson(ConvertedJson(arg, date, calendar.DateOf(date).value(), context.Texts), out);
      } else {
        out.Line(IsoDateText(date));  // the same in every language
      }
    }
    return 0;
  }
  // Without a date: today. (The arguments are passed as they are, not copied.)
  if (args.empty()) return ConvertArguments({IsoDateText(TodayCivilDate())}, out, options.Json, context.Texts);
  return ConvertArguments(args, out, options.Json, context.Texts);
}

}  // namespace nongli::cli
