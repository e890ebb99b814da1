// nongli festivals [YEAR]: the year's festivals and solar terms in date order.
#include <array>
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "view/messages.h"
#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/json.h"
#include "cli/json_writer.h"
#include "cli/month_text.h"
#include "cli/today.h"
#include <nongli/festivals.h>

namespace nongli::cli {
namespace {

// 0 for Sunday.
int WeekdayOf(const CivilDate& date) { return static_cast<int>(std::chrono::weekday{ToDays(date)}.c_encoding()); }

const char* KindName(EventKind kind) {
  switch (kind) {
    case EventKind::LunarFestival: return "lunarFestival";
    case EventKind::GregorianFestival: return "gregorianFestival";
    case EventKind::SolarTerm: return "solarTerm";
  }
  return "";
}

std::string Padded(const std::string& text, int columns) {
  return text + std::string(static_cast<std::size_t>(std::max(0, columns - view::DisplayWidth(text))), ' ');
}

}  // namespace

int RunFestivals(const Options& options, const Context& context, Output& out) {
  const CalendarTexts& texts = context.Texts;
  if (options.Arguments.size() > 1) throw UsageError(Tr("festivals takes at most one year"), true);
  const int32_t year =
      options.Arguments.empty() ? TodayCivilDate().Year : ParseYear(options.Arguments[0], N_("the festival list"));
  LunarCalendar calendar;
  const std::vector<YearEvent> events = EventsOfYear(calendar, year).value();
  if (options.Json) {
    const CalendarTexts chinese(Language::Simplified);
    JsonArrayWriter list(out);
    for (const YearEvent& event : events) {
      const std::string name = chinese.EventName(event);
      nlohmann::ordered_json item = {{"date", IsoDateText(event.Date)},
                                     {"weekday", WeekdayOf(event.Date)},
                                     {"name", name},
                                     {"kind", KindName(event.Kind)}};
      if (event.Term) item["time"] = IsoMomentText(event.Time);
      AddTranslation(item, context, {{"name", name, texts.EventName(event)}});
      list.Add(item);
    }
    list.Finish();
    return 0;
  }
  for (const YearEvent& event : events) {
    std::string line = IsoDateText(event.Date) + "  " + texts.Weekday(WeekdayOf(event.Date)) + "  " +
                       Padded(texts.EventName(event), texts.English() ? 36 : 8) + texts.EventKindText(event.Kind);
    if (event.Term) line += " " + TimeText(event.Time);
    out.Line(line);
  }
  return 0;
}

}  // namespace nongli::cli
