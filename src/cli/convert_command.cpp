#include "cli/convert_command.h"

#include <algorithm>
#include <thread>

#include "cli/dates.h"
#include "lunar/lunar_calendar.h"

namespace nongli::cli {

int ConvertArguments(const std::vector<std::string>& dates, Output& out) {
  std::vector<CivilDate> parsed;
  std::vector<int32_t> years;
  for (const std::string& text : dates) {
    parsed.push_back(ParseDateOrThrow(text));
    years.push_back(parsed.back().Year);
  }
  LunarCalendar calendar;
  calendar.Prepare(years, std::max(1u, std::thread::hardware_concurrency()));
  for (const CivilDate& date : parsed) out.Line(LunarDateText(calendar.DateOf(date)));
  return 0;
}

}  // namespace nongli::cli
