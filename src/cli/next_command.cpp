// nongli next MONTH-DAY [--from DATE] [--count N]: the coming days of a lunar anniversary.
#include <string>

#include "cli/commands.h"
#include "view/message.h"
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


}  // namespace

int RunNext(const Options& options, const Context& context, Output& out) {
  if (options.Arguments.size() != 1) throw UsageError(Say("next takes one lunar month and day, e.g. 8-15 or 三月初八"), true);
  LunarMonthDay asked;
  Message error;
  if (!ParseLunarMonthDay(options.Arguments[0], asked, error)) throw UsageError(Say("%1$s: %2$s", {view::Quoted(options.Arguments[0]), error}));
  const CivilDate from = options.From ? ParseDateOrThrow(*options.From) : TodayCivilDate();
  LunarCalendar calendar;
  // A count of 0 asks for none; a date the calendar does not take has none to list.
  const int count = options.Count.value_or(DefaultCount);
  std::vector<Anniversary> found;
  if (count > 0) {
    if (Result<std::vector<Anniversary>> next = NextAnniversaries(calendar, asked, from, count)) found = *std::move(next);
  }
  if (options.Json) {
    JsonArrayWriter list(out);
    for (const Anniversary& anniversary : found) {
      list.Add({{"date", IsoDateText(anniversary.Date)},
                {"lunar", LunarJson(anniversary.Lunar, context.Texts)},
                {"dayMoved", anniversary.DayMoved},
                {"monthMoved", anniversary.MonthMoved}});
    }
    list.Finish();
    return 0;
  }
  for (const Anniversary& anniversary : found) {
    const std::string note = context.Texts.MovedNote(anniversary, asked.Month, asked.Day);
    out.Line(IsoDateText(anniversary.Date) + "  " + context.Texts.LunarDate(anniversary.Lunar) +
             (note.empty() ? "" : context.Texts.voice().Say("  (%1$s)", {note})));
  }
  return 0;
}

}  // namespace nongli::cli
