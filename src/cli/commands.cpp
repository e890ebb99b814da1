// The smaller commands: info, terms, and the entry of convert.
#include <unistd.h>

#include <string>

#include "cli/commands.h"
#include "cli/convert_command.h"
#include "cli/dates.h"
#include "cli/day_facts.h"
#include "cli/errors.h"
#include "cli/today.h"
#include "cli/json.h"
#include "lunar/names.h"
#include "lunar/report.h"
#include "rtl/datetime.h"

namespace nongli::cli {

int RunInfo(const Options& options, Output& out) {
  if (options.Arguments.size() != 1) throw UsageError("info takes one date", true);
  const DayFacts facts = FactsOf(ParseDateOrThrow(options.Arguments[0]));
  if (options.Json) {
    out.Raw(FactsJson(facts) + "\n");
  } else {
    for (const std::string& line : PanelLines(facts)) out.Line(line);
  }
  return 0;
}

int RunTerms(const Options& options, Output& out) {
  if (options.Arguments.size() > 1) throw UsageError("terms takes at most one year", true);
  const int32_t year = options.Arguments.empty() ? YearOf(TodayDate()) : ParseGridYear(options.Arguments[0]);
  std::string report;
  BuildSolarTermReport(year, report);
  if (options.Raw) {
    out.Raw(report);
    return 0;
  }
  out.Line(std::to_string(year) + Gb("年24节气时辰表："));
  out.Line(Gb("节气  节气的阳历时间      节气  节气的阳历时间      月份      开始日期及时辰"));
  for (size_t start = 0; start < report.size();) {
    const size_t end = report.find("\r\n", start);
    out.Line(std::string_view(report).substr(start, end - start));
    start = end == std::string::npos ? report.size() : end + 2;
  }
  return 0;
}

int RunConvert(const Options& options, Output& out) {
  const auto& args = options.Arguments;
  if (args.empty()) throw UsageError("convert takes dates, or - to read them from standard input", true);
  if (args.size() == 1 && args[0] == "-") return ConvertStream(STDIN_FILENO, out);
  for (const std::string& arg : args) {
    if (arg == "-") throw UsageError("convert reads standard input (-) only on its own", true);
  }
  return ConvertArguments(args, out);
}

}  // namespace nongli::cli
