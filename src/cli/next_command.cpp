// nongli next MONTH-DAY [--from DATE] [--count N]: the coming days of a lunar anniversary.
#include <string>

#include "cli/commands.h"
#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/json.h"
#include "cli/json_writer.h"
#include "cli/lunar_input.h"
#include "view/quoted.h"
#include "cli/today.h"
#include <nongli/anniversary.h>

namespace nongli::cli {
namespace {

constexpr int DefaultCount = 5;

// Why the day moved, in the language of the calendar's texts.
std::string Note(const Anniversary& anniversary, const LunarMonthDay& asked, const CalendarTexts& texts) {
  std::string note;
  const std::string year = std::to_string(anniversary.Lunar.Year);
  if (anniversary.MonthMoved) {
    note += texts.English() ? "Leap Month " + std::to_string(asked.Month) + " kept in Month " +
                                  std::to_string(asked.Month) + ": " + year + " has no leap month " +
                                  std::to_string(asked.Month)
                            : Names().LunarMonth(asked.Month, true) + " kept in " + Names().LunarMonth(asked.Month, false) +
                                  ": " + year + " has no leap " + Ordinal(asked.Month) + " month";
  }
  if (anniversary.DayMoved) {
    if (!note.empty()) note += "; ";
    note += texts.English() ? "Day " + std::to_string(asked.Day) + " kept on Day " +
                                  std::to_string(anniversary.Lunar.Day) + ": the month has " +
                                  std::to_string(anniversary.Lunar.MonthDays) + " days"
                            : Names().LunarDay(asked.Day) + " kept on " +
                                  Names().LunarDay(anniversary.Lunar.Day) + ": the month has " +
                                  std::to_string(anniversary.Lunar.MonthDays) + " days";
  }
  return note;
}

}  // namespace

int RunNext(const Options& options, const Context& context, Output& out) {
  if (options.Arguments.size() != 1) throw UsageError("next takes one lunar month and day, e.g. 8-15 or 三月初八", true);
  LunarMonthDay asked;
  std::string error;
  if (!ParseLunarMonthDay(options.Arguments[0], asked, error)) throw UsageError(view::Quoted(options.Arguments[0]) + ": " + error);
  const CivilDate from = options.From ? ParseDateOrThrow(*options.From) : TodayCivilDate();
  LunarCalendar calendar;
  const std::vector<Anniversary> found =
      NextAnniversaries(calendar, asked.Month, asked.Leap, asked.Day, from, options.Count.value_or(DefaultCount));
  if (options.Json) {
    JsonArrayWriter list(out);
    for (const Anniversary& anniversary : found) {
      nlohmann::ordered_json item = {{"date", IsoDateText(anniversary.Date)},
                             {"lunar", LunarJson(anniversary.Lunar)},
                             {"dayMoved", anniversary.DayMoved},
                             {"monthMoved", anniversary.MonthMoved}};
      AddTranslation(item, context, {{"lunarText", Names().LunarDateText(anniversary.Lunar), context.Texts.LunarDate(anniversary.Lunar)}});
      list.Add(item);
    }
    list.Finish();
    return 0;
  }
  for (const Anniversary& anniversary : found) {
    const std::string note = Note(anniversary, asked, context.Texts);
    out.Line(IsoDateText(anniversary.Date) + "  " + context.Texts.LunarDate(anniversary.Lunar) +
             (note.empty() ? "" : "  (" + note + ")"));
  }
  return 0;
}

}  // namespace nongli::cli
