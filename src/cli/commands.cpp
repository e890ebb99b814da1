// The smaller commands: info, terms, and the entry of convert.
#include <unistd.h>

#include <string>

#include "base/date_format.h"
#include "base/encoding.h"
#include "cli/commands.h"
#include "cli/convert_command.h"
#include "cli/convert_stream.h"
#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/json.h"
#include "cli/panel_text.h"
#include "cli/today.h"
#include "lunar/day_facts.h"
#include "lunar/solar_terms.h"

namespace nongli::cli {

int RunInfo(const Options& options, Output& out) {
  if (options.Arguments.size() != 1) throw UsageError("info takes one date", true);
  LunarCalendar calendar;
  const DayFacts facts = FactsOfDate(ParseDateOrThrow(options.Arguments[0]), calendar, IsoDateFormat());
  if (options.Json) {
    out.Raw(FactsJson(facts) + "\n");
  } else {
    for (const std::string& line : PanelLines(facts)) out.Line(line);
  }
  return 0;
}

int RunTerms(const Options& options, Output& out) {
  if (options.Arguments.size() > 1) throw UsageError("terms takes at most one year", true);
  const int32_t year = options.Arguments.empty() ? YearOf(TodayDate())
                                                      : ParseYear(options.Arguments[0], "the solar-term table");
  const std::string table = SolarTermTableText(ComputeSolarTermYear(year));
  if (options.Raw) {
    // The table's own bytes: GB2312 with CR LF, whatever the locale.
    out.Raw(Utf8ToGb2312(table));
    return 0;
  }
  out.Line(SolarTermTableTitle(year));
  out.Line(SolarTermTableHeading);
  for (size_t start = 0; start < table.size();) {
    const size_t end = table.find("\r\n", start);
    out.Line(std::string_view(table).substr(start, end - start));
    start = end == std::string::npos ? table.size() : end + 2;
  }
  return 0;
}

int RunConvert(const Options& options, Output& out) {
  const auto& args = options.Arguments;
  if (args.empty()) throw UsageError("convert takes dates, or - to read them from standard input", true);
  if (args.size() == 1 && args[0] == "-") return ConvertInput(STDIN_FILENO, out);
  for (const std::string& arg : args) {
    if (arg == "-") throw UsageError("convert reads standard input (-) only on its own", true);
  }
  return ConvertArguments(args, out);
}

}  // namespace nongli::cli
