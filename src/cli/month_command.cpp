// nongli [MONTH YEAR | YYYY-MM | YEAR | MONTH-NAME] [-d DATE] [-1|-3|-n N] [-A N] [-B N] [-y]:
// month and year views, with cal's habits.
#include <algorithm>
#include <string>
#include <vector>

#include "view/date_format.h"
#include "view/message.h"
#include "cli/commands.h"
#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/json.h"
#include "cli/json_writer.h"
#include "cli/month_arguments.h"
#include "cli/month_text.h"
#include "cli/options.h"
#include "cli/today.h"
#include "view/day_facts.h"
#include "view/holiday_text.h"
#include <nongli/calendar.h>
#include "view/month_view.h"
#include "view/year_span.h"

namespace nongli::cli {
namespace {

constexpr int BlockGap = 3;
constexpr MonthCommand MonthViewCommand{"nongli", N_("the month view"), true, true};

using std::chrono::year_month;

year_month YearMonthOf(int year, int month) {
  return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)};
}
int YearNumberOf(year_month ym) { return static_cast<int>(ym.year()); }

struct ShownMonth {
  GregorianDate Date;  // the selected day of the month
  bool Highlight;      // whether that day is marked: today, or the day asked for
};

// Today when it lies in the month, else the 1st, unmarked.
ShownMonth ShownMonthOf(year_month month) {
  const GregorianDate today = TodayDate();
  if (today.year() / today.month() == month) return {today, true};
  return {month / std::chrono::day{1}, false};
}

// The cyclic years of the month's first and last day, e.g. 癸卯兔 甲辰龙.
std::string CyclicYearsOf(const MonthView& view, const LunarCalendar& calendar, const CalendarTexts& texts) {
  const auto year = [&](int day) {
    const int32_t lunarYear = calendar.DateOf(sys_days{MakeDate(view.Year, view.Month, day)}).value().Year;
    return texts.English() ? texts.CyclicYear(lunarYear) : texts.Zodiac(lunarYear);
  };
  const std::string first = year(1), last = year(view.DaysInMonth);
  return first == last ? first : texts.voice().SayFor("cyclic years", "%1$s · %2$s", {first, last});
}

// The window leaves a month half drawn when a day fails; here the user hears of it.
int ReportIncomplete(const MonthView& view, const Context& context) {
  if (view.Complete) return 0;
  int drawn = 0;
  for (const MonthCell& cell : view.Cells) drawn += cell.Visible ? 1 : 0;
  context.Warn(Say("%1$s-%2$s: the days from %3$s on could not be computed",
                  {std::to_string(view.Year), std::to_string(view.Month), std::to_string(drawn + 1)}));
  return 1;
}

void WriteLines(const std::vector<std::string>& lines, Output& out) {
  for (const std::string& line : lines) out.Line(line);
}

// How many months of MonthBlockWidth fit across the terminal: three, two, or one.
int Across(int columns) {
  for (int across = 3; across > 1; --across) {
    if (columns >= across * MonthBlockWidth + (across - 1) * BlockGap) return across;
  }
  return 1;
}

// A month made for a view, and whether its selected day is marked.
struct BuiltMonth {
  MonthView View;
  bool Highlight;
};

class MonthViews {
 public:
  MonthViews(const Options& options, const Context& context, Output& out)
      : options_(options), context_(context), out_(out) {}

  // One month with its selected day, and the info panel of that day when it was asked for.
  int One(const ShownMonth& shown, bool withPanel) {
    MonthView view = BuildMonthView(shown.Date, calendar_);
    Mark(view);
    if (options_.Json) {
      WriteJson(MonthJson(view, shown.Highlight, context_), out_);
      return ReportIncomplete(view, context_);
    }
    WriteLines(Render(view, shown.Highlight, true).Lines, out_);
    if (withPanel) {
      DayFacts facts = FactsOfShownDay(view, view.Day, calendar_, IsoDateFormat(), context_.Texts.voice());
      if (!view.Complete) facts.Festival.reset();
      if (context_.HolidayRegion) AddHolidayFacts(facts, context_.Holidays(), context_.Texts.voice());
      AddAlmanacFacts(facts, calendar_, context_.Texts.voice());
      out_.Raw("\n");
      WriteLines(context_.Texts.PanelLines(facts), out_);
      WriteLines(context_.Texts.AlmanacLines(facts), out_);
      WriteLines(context_.Texts.HolidayLines(facts), out_);
    }
    WriteHolidayNotes();
    return ReportIncomplete(view, context_);
  }

  // Several months side by side, as many across as fit; a year under one title. Months are made
  // and written a row at a time (one at a time for JSON), so that a view of ten thousand months
  // takes no more memory than a view of three.
  int Many(year_month firstMonth, int count, bool wholeYear, const std::optional<GregorianDate>& selected) {
    int status = 0;
    const auto monthAt = [&](int i) {
      const year_month ym = firstMonth + std::chrono::months{i};
      const bool selectedHere = selected && selected->year() / selected->month() == ym;
      const ShownMonth shown = selectedHere ? ShownMonth{*selected, true} : ShownMonthOf(ym);
      BuiltMonth built{BuildMonthView(shown.Date, calendar_), shown.Highlight};
      Mark(built.View);
      status |= ReportIncomplete(built.View, context_);
      return built;
    };
    if (options_.Json) {
      JsonArrayWriter months(out_);
      for (int i = 0; i < count; ++i) {
        const BuiltMonth built = monthAt(i);
        months.Add(MonthJson(built.View, built.Highlight, context_));
      }
      months.Finish();
      return status;
    }
    const int across = Across(context_.Terminal.Columns);
    if (wholeYear) {
      const int width = across * MonthBlockWidth + (across - 1) * BlockGap;
      out_.Line(Centered(context_.Texts.YearTitle(YearNumberOf(firstMonth)), width));
    }
    for (int first = 0; first < count; first += across) {
      std::vector<TextBlock> row;
      for (int i = first; i < count && i < first + across; ++i) {
        const BuiltMonth built = monthAt(i);
        row.push_back(Render(built.View, built.Highlight, !wholeYear));
      }
      if (wholeYear || first > 0) out_.Raw("\n");
      WriteLines(JoinBlocks(row, BlockGap), out_);
    }
    WriteHolidayNotes();
    return status;
  }

 private:
  // The region's 休 and 班 on the month's days, and what the view will say of them at its end.
  void Mark(MonthView& view) {
    if (!context_.HolidayRegion) return;
    const HolidayCalendar& holidays = context_.Holidays();
    MarkHolidays(view, holidays);
    for (const MonthCell& cell : view.Cells) {
      if (!cell.Visible || !cell.Holiday) continue;
      marked_ = marked_ || cell.Holiday->Kind != DayKind::Ordinary;
      if (cell.Holiday->Known) continue;
      const int32_t year = CivilDateOf(sys_days{MakeDate(view.Year, view.Month, cell.Day)}).Year;
      // The months of a view come in order, so their years do.
      if (unpublished_.empty() || unpublished_.back() < year) unpublished_.push_back(year);
    }
  }

  // Once, under the whole view: whose days the marks are, and each year shown whose arrangement
  // is not published.
  void WriteHolidayNotes() {
    if (!context_.HolidayRegion) return;
    const HolidayCalendar& holidays = context_.Holidays();
    const Voice& voice = context_.Texts.voice();
    std::vector<std::string> lines;
    for (const int32_t year : unpublished_) {
      if (const std::optional<std::string> note = UnpublishedYearNote(year, holidays, voice)) lines.push_back(*note);
    }
    if (marked_) lines.insert(lines.begin(), MarksLegend(holidays, voice));
    if (lines.empty()) return;
    out_.Raw("\n");
    WriteLines(lines, out_);
  }

  TextBlock Render(const MonthView& view, bool highlight, bool withYear) {
    const std::string title =
        context_.Texts.MonthTitle(view.Year, view.Month, CyclicYearsOf(view, calendar_, context_.Texts), withYear);
    return RenderMonth(view, title, {context_.Terminal.Color, highlight, context_.MondayFirst}, context_.Texts);
  }

  const Options& options_;
  const Context& context_;
  Output& out_;
  LunarCalendar calendar_;
  bool marked_ = false;               // a 休 or 班 was shown
  std::vector<int32_t> unpublished_;  // the years shown without a published arrangement, in order
};

}  // namespace

int RunMonthView(const Options& options, const Context& context, Output& out) {
  const std::vector<std::string>& args = options.Arguments;
  MonthViews views(options, context, out);
  const GregorianDate today = TodayDate();

  // The month asked for, the day selected in it, and whether a bare year asks for the whole year.
  int year = YearOf(today), month = MonthOf(today);
  std::optional<GregorianDate> selected;
  bool yearOnly = false;
  if (options.Date) {
    RefuseMistakenMonth(args, MonthViewCommand);
    selected = GridDate(*options.Date);
  } else {
    const AskedMonth asked = ReadMonthArguments(args, MonthViewCommand);
    selected = asked.Day;
    if (asked.Year != 0) year = asked.Year;
    if (asked.Month != 0) month = asked.Month;
    yearOnly = asked.WholeYear;
    if (yearOnly) month = 1;
  }
  if (selected) {
    year = YearOf(*selected);
    month = MonthOf(*selected);
  }

  if (options.Year || (yearOnly && !options.Months && !options.AroundMonth && options.After == 0 && options.Before == 0)) {
    return views.Many(YearMonthOf(year, 1), 12, true, selected);
  }
  // Counts beyond every month of the years 1..9999 reach beyond them whatever the month.
  constexpr int GridMonths = (LastGregorianYear - FirstGregorianYear + 1) * 12;
  const auto beyond = [] {
    return UsageError(Say("the months asked for reach beyond the years %1$s to %2$s that the month view shows",
                          {std::to_string(GridYears.First), std::to_string(GridYears.Last)}));
  };
  if (options.Before > GridMonths || options.After > GridMonths || options.Months.value_or(1) > GridMonths) throw beyond();
  year_month first = YearMonthOf(year, month);
  int count = options.Months.value_or(1);
  if (options.AroundMonth) {
    first -= std::chrono::months{1};
    count = 3;
  }
  first -= std::chrono::months{options.Before};
  count += options.Before + options.After;
  if (count == 0) return 0;
  const year_month last = first + std::chrono::months{count - 1};
  if (YearNumberOf(first) < FirstGregorianYear || YearNumberOf(last) > LastGregorianYear) throw beyond();
  if (count == 1) return views.One(selected ? ShownMonth{*selected, true} : ShownMonthOf(first), selected.has_value());
  return views.Many(first, count, false, selected);
}

}  // namespace nongli::cli
