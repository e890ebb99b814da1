// nongli festivals [YEAR]: the year's festivals and solar terms in date order.
#include <array>
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/json_writer.h"
#include "cli/month_text.h"
#include "cli/today.h"
#include "lunar/year_events.h"

namespace nongli::cli {
namespace {

constexpr std::array<std::string_view, 7> WeekdayNames = {"星期日", "星期一", "星期二", "星期三",
                                                         "星期四", "星期五", "星期六"};

// 0 for Sunday.
int WeekdayOf(const CivilDate& date) { return (JulianDayNumber(date) + 1) % 7; }

const char* KindName(EventKind kind) {
  switch (kind) {
    case EventKind::LunarFestival: return "lunarFestival";
    case EventKind::GregorianFestival: return "gregorianFestival";
    case EventKind::SolarTerm: return "solarTerm";
  }
  return "";
}

std::string_view KindText(EventKind kind) {
  switch (kind) {
    case EventKind::LunarFestival: return "农历节日";
    case EventKind::GregorianFestival: return "公历节日";
    case EventKind::SolarTerm: return "节气";
  }
  return "";
}

std::string TimeText(const CivilMoment& moment) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", moment.Hour, moment.Minute, moment.Second);
  return text;
}

std::string Padded(const std::string& text, int columns) {
  return text + std::string(static_cast<std::size_t>(std::max(0, columns - DisplayWidth(text))), ' ');
}

}  // namespace

std::string IsoMomentText(const CivilMoment& moment) { return IsoDateText(moment.Date) + "T" + TimeText(moment) + "+08:00"; }

int RunFestivals(const Options& options, Output& out) {
  if (options.Arguments.size() > 1) throw UsageError("festivals takes at most one year", true);
  const int32_t year =
      options.Arguments.empty() ? TodayCivilDate().Year : ParseYear(options.Arguments[0], "the festival list");
  LunarCalendar calendar;
  const std::vector<YearEvent> events = EventsOfYear(year, calendar);
  if (options.Json) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const YearEvent& event : events) {
      nlohmann::ordered_json item = {{"date", IsoDateText(event.Date)},
                             {"weekday", WeekdayOf(event.Date)},
                             {"name", event.Name},
                             {"kind", KindName(event.Kind)}};
      if (event.Time) item["time"] = IsoMomentText(*event.Time);
      list.push_back(std::move(item));
    }
    WriteJson(list, out);
    return 0;
  }
  for (const YearEvent& event : events) {
    std::string line = IsoDateText(event.Date) + "  " + std::string(WeekdayNames[WeekdayOf(event.Date)]) + "  " +
                       Padded(event.Name, 8) + std::string(KindText(event.Kind));
    if (event.Time) line += " " + TimeText(*event.Time);
    out.Line(line);
  }
  return 0;
}

}  // namespace nongli::cli
