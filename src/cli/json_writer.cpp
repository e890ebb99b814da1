#include "cli/json_writer.h"

#include <string>

namespace nongli::cli {

void WriteJson(const nlohmann::ordered_json& value, Output& out) {
  out.Raw(value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  out.Raw("\n");
}

nlohmann::ordered_json LunarJson(const LunarDate& date) {
  const std::string zodiac = ZodiacYearText(date.Year);
  const std::string cyclic = CyclicYearText(date.Year);
  return {{"year", date.Year},
          {"cyclicYear", cyclic},
          {"zodiac", zodiac.substr(cyclic.size())},
          {"month", date.Month},
          {"leap", date.Leap},
          {"day", date.Day},
          {"monthDays", date.MonthDays},
          {"text", LunarDateText(date)}};
}

}  // namespace nongli::cli
