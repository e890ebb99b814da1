#include "cli/convert_command.h"

#include <algorithm>
#include <thread>

#include "cli/dates.h"
#include "cli/json_writer.h"
#include <nongli/calendar.h>
#include "view/day_count.h"

namespace nongli::cli {

namespace {

// A command line can hold hundreds of thousands of dates. Every one is checked first, so that
// a bad one stops the program before anything is written; then they are read again a batch at
// a time, the batch's year tables made on every core, and written. Only a batch is held.
constexpr std::size_t Batch = 4096;

}  // namespace

int ConvertArguments(const std::vector<std::string>& dates, Output& out, bool json, const CalendarTexts& texts) {
  for (const std::string& text : dates) ParseDateOrThrow(text);
  LunarCalendar calendar;
  std::vector<CivilDate> parsed;
  std::vector<sys_days> days;
  for (std::size_t first = 0; first < dates.size(); first += Batch) {
    const std::size_t end = std::min(dates.size(), first + Batch);
    parsed.clear();
    days.clear();
    for (std::size_t i = first; i < end; ++i) {
      parsed.push_back(ParseDateOrThrow(dates[i]));
      days.push_back(view::DaysOf(parsed.back()));
    }
    calendar.Prepare(days, std::max(1u, std::thread::hardware_concurrency()));
    for (std::size_t i = first; i < end; ++i) {
      const CivilDate& date = parsed[i - first];
      const LunarDate lunar = calendar.DateOf(date).value();
      if (json) {
        WriteJson(ConvertedJson(dates[i], date, lunar, texts), out);
      } else {
        out.Line(texts.LunarDate(lunar));
      }
    }
  }
  return 0;
}

}  // namespace nongli::cli
