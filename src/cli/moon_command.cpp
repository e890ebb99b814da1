// nongli moon [YEAR | YEAR-MM | MONTH YEAR | MONTH]: the principal phases of the Moon with their UTC+8 times.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "view/day_count.h"
#include "view/message.h"
#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/json.h"
#include "cli/json_writer.h"
#include "cli/month_arguments.h"
#include "cli/month_text.h"
#include "cli/today.h"
#include <nongli/almanac.h>

namespace nongli::cli {
namespace {

constexpr MonthCommand MoonCommand{"nongli moon", N_("the moon phases"), false, false};

}  // namespace

int RunMoon(const Options& options, const Context& context, Output& out) {
  const CalendarTexts& texts = context.Texts;
  // The month as the month view takes it; a year alone, or none, is the whole year.
  const AskedMonth asked = ReadMonthArguments(options.Arguments, MoonCommand);
  const int32_t year = asked.Day ? YearOf(*asked.Day) : asked.Year != 0 ? asked.Year : YearOf(TodayDate());
  const int month = asked.Day ? MonthOf(*asked.Day) : asked.Month;  // 0: the whole year
  LunarCalendar calendar;
  std::vector<MoonPhaseEvent> phases = MoonPhasesOfYear(calendar, year).value();
  if (month != 0) std::erase_if(phases, [month](const MoonPhaseEvent& phase) { return phase.Time.Date().Month != month; });
  if (options.Json) {
    JsonArrayWriter list(out);
    for (const MoonPhaseEvent& phase : phases) {
      // The identifier also as "phase", as the shape had it before "id".
      list.Add(NamedJson(phase.Phase, texts, {{"phase", IdOf(phase.Phase)}, {"time", IsoMomentText(phase.Time)}}));
    }
    list.Finish();
    return 0;
  }
  for (const MoonPhaseEvent& phase : phases) {
    const std::string name = texts.Name().Of(phase.Phase);
    const int weekday = static_cast<int>(std::chrono::weekday{phase.Time.Day()}.c_encoding());
    const int width = texts.English() ? 14 : 4;
    out.Line(IsoDateText(phase.Time.Date()) + "  " + texts.Weekday(weekday) + "  " + name +
             std::string(static_cast<std::size_t>(std::max(1, width - view::DisplayWidth(name) + 1)), ' ') +
             TimeText(phase.Time));
  }
  return 0;
}

}  // namespace nongli::cli
