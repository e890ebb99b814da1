// nongli [MONTH YEAR | YYYY-MM | YEAR] [-d DATE] [--json]: month and year views.
#include <string>
#include <vector>

#include "base/date_format.h"
#include "cli/commands.h"
#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/json.h"
#include "cli/month_text.h"
#include "cli/panel_text.h"
#include "cli/quoted.h"
#include "cli/today.h"
#include "lunar/day_facts.h"
#include "lunar/lunar_calendar.h"
#include "lunar/month_view.h"

namespace nongli::cli {
namespace {

constexpr int BlockGap = 3;
constexpr std::string_view MonthViewName = "the month view";

struct ShownMonth {
  GregorianDate Date;  // the selected day of the month
  bool Highlight;      // whether that day is worth marking: today, or the day asked for
};

// Today when it lies in the month, else the 1st, unmarked.
ShownMonth ShownMonthOf(int32_t year, int32_t month) {
  const GregorianDate today = TodayDate();
  if (YearOf(today) == year && MonthOf(today) == month) return {today, true};
  return {MakeDate(year, month, 1), false};
}

// The cyclic years of the month's first and last day, e.g. 癸卯兔 甲辰龙.
std::string CyclicYearsOf(const MonthView& view, LunarCalendar& calendar) {
  const auto zodiac = [&](int day) { return ZodiacYearText(calendar.DateOf({view.Year, view.Month, day}).Year); };
  const std::string first = zodiac(1), last = zodiac(view.DaysInMonth);
  return first == last ? first : first + " " + last;
}

std::string MonthTitle(const MonthView& view, LunarCalendar& calendar, bool withYear) {
  return (withYear ? std::to_string(view.Year) + "年" : std::string()) + std::to_string(view.Month) + "月  " +
         CyclicYearsOf(view, calendar);
}

// The window leaves a month half drawn when a day fails; here the user hears of it.
int ReportIncomplete(const MonthView& view) {
  if (view.Complete) return 0;
  int drawn = 0;
  for (const MonthCell& cell : view.Cells) drawn += cell.Visible ? 1 : 0;
  ReportError(std::to_string(view.Year) + "-" + std::to_string(view.Month) + ": the days from " + std::to_string(drawn + 1) +
              " on could not be computed");
  return 1;
}

void WriteLines(const std::vector<std::string>& lines, Output& out) {
  for (const std::string& line : lines) out.Line(line);
}

int ShowMonth(const ShownMonth& shown, const Options& options, const Screen& screen, Output& out,
              const CivilDate* panelDate) {
  LunarCalendar calendar;
  const MonthView view = BuildMonthView(shown.Date, calendar);
  if (options.Json) {
    out.Raw(MonthJson(view) + "\n");
    return ReportIncomplete(view);
  }
  const TextBlock block = RenderMonth(view, MonthTitle(view, calendar, true), {screen.Color, shown.Highlight});
  WriteLines(block.Lines, out);
  if (panelDate != nullptr) {
    DayFacts facts = FactsOfShownDay(view, panelDate->Day, calendar, IsoDateFormat());
    facts.Festival = view.Festival;
    out.Raw("\n");
    WriteLines(PanelLines(facts), out);
  }
  return ReportIncomplete(view);
}

int ShowYear(int32_t year, const Options& options, const Screen& screen, Output& out) {
  LunarCalendar calendar;
  std::vector<MonthView> views;
  for (int month = 1; month <= 12; ++month) views.push_back(BuildMonthView(ShownMonthOf(year, month).Date, calendar));
  int status = 0;
  if (options.Json) {
    out.Raw(MonthsJson(views) + "\n");
  } else {
    const int across = screen.Columns >= 3 * MonthBlockWidth + 2 * BlockGap ? 3 : 1;
    const int width = across * MonthBlockWidth + (across - 1) * BlockGap;
    out.Line(Centered(std::to_string(year) + "年", width));
    for (int first = 0; first < 12; first += across) {
      std::vector<TextBlock> row;
      for (int month = first; month < first + across; ++month) {
        const bool today = ShownMonthOf(year, month + 1).Highlight;
        row.push_back(RenderMonth(views[month], MonthTitle(views[month], calendar, false), {screen.Color, today}));
      }
      out.Raw("\n");
      WriteLines(JoinBlocks(row, BlockGap), out);
    }
  }
  for (const MonthView& view : views) status |= ReportIncomplete(view);
  return status;
}

}  // namespace

int RunMonthView(const Options& options, const Screen& screen, Output& out) {
  const std::vector<std::string>& args = options.Arguments;
  if (options.Date) {
    const CivilDate date = ParseDateOrThrow(*options.Date);
    if (date.Year < 1) throw UsageError(Quoted(*options.Date) + ": the month view shows the years 1 to 9999");
    if (!GridShows(date)) {
      throw UsageError(Quoted(*options.Date) +
                       ": the month view counts days by the Gregorian calendar, which has no such day");
    }
    return ShowMonth({MakeDate(date.Year, date.Month, date.Day), true}, options, screen, out, &date);
  }
  if (args.empty()) {
    const GregorianDate today = TodayDate();
    return ShowMonth(ShownMonthOf(YearOf(today), MonthOf(today)), options, screen, out, nullptr);
  }
  if (args.size() == 2) {
    const int32_t month = ParseMonthNumber(args[0]);
    return ShowMonth(ShownMonthOf(ParseYear(args[1], MonthViewName), month), options, screen, out, nullptr);
  }
  if (args.size() > 2) {
    throw UsageError("too many arguments: " + Quoted(args[2]) + " is one more than MONTH YEAR", true);
  }

  const std::string& arg = args[0];
  const size_t dash = arg.find('-', 1);
  if (dash == std::string::npos) return ShowYear(ParseYear(arg, MonthViewName), options, screen, out);
  if (arg.find('-', dash + 1) != std::string::npos) {
    // A whole date: say how to show its month, or what is wrong with it.
    ParseDateOrThrow(arg);
    throw UsageError(Quoted(arg) + " is a date; show its month with -d " + arg, true);
  }
  const YearMonth shown = ParseYearMonth(arg);
  return ShowMonth(ShownMonthOf(shown.Year, shown.Month), options, screen, out, nullptr);
}

}  // namespace nongli::cli
