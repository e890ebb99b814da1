// The month model, built in the fixed order in which the sources overwrite a lunar cell.
#include "view/day_count.h"
#include "view/month_view.h"

#include <exception>
#include <vector>

#include "view/cell_festival.h"
#include "view/cell_names.h"

namespace nongli {
namespace {

// A day that the year model marks, in the order of the solar-term table (row by row: minor
// term, major term, month start), and what it marks: a term, or the start of a month.
struct Marker {
  sys_days Day;
  std::optional<SolarTerm> Term;  // none for a month start
};

sys_days DayOf(const CivilMoment& moment) { return moment.Day(); }

// The markers of a Gregorian year: the terms and month starts of its solstice year, with the
// 大雪 and 冬至 of the year also where the year has no thirteenth month to list them, and the
// first month of the next solstice year, which may begin in late December.
std::vector<Marker> MarkersOf(int year, int month, const LunarCalendar& calendar) {
  const SolsticeYear solstice = SolsticeYearOf(calendar, year).value();
  std::vector<Marker> markers;
  for (std::size_t j = 0; 2 * j + 1 < solstice.Terms.size(); ++j) {
    for (const std::size_t k : {2 * j, 2 * j + 1}) markers.push_back({DayOf(solstice.Terms[k].Time), solstice.Terms[k].Term});
    if (j < solstice.Months.size()) markers.push_back({DayOf(solstice.Months[j].NewMoon), std::nullopt});
  }
  if (month == 12) {
    const SolsticeYear next = SolsticeYearOf(calendar, year + 1).value();
    markers.push_back({DayOf(next.Months.front().NewMoon), std::nullopt});
  }
  return markers;
}

// The first marker of the day; only the first marker of a day counts.
const Marker* MarkerOn(const std::vector<Marker>& markers, sys_days day) {
  for (const Marker& marker : markers) {
    if (marker.Day == day) return &marker;
  }
  return nullptr;
}

void ResetCells(MonthView& view) {
  for (int k = 1; k <= GridPositions; ++k) {
    MonthCell& cell = view.Cells[static_cast<std::size_t>(k)];
    cell = MonthCell{};
    const bool weekend = k % 7 == 0 || k % 7 == 1;  // the Saturday and Sunday columns
    cell.DayColor = weekend ? ColorRed : ColorBlack;
    cell.LunarColor = weekend ? ColorRed : ColorLunarText;
  }
}

void Show(MonthCell& cell, CellKind kind, uint32_t color, std::optional<SolarTerm> term = std::nullopt,
          std::optional<Festival> festival = std::nullopt) {
  cell.Kind = kind;
  cell.LunarColor = color;
  cell.Term = term;
  cell.Festival = festival;
  cell.Traditional.reset();
}

// The traditional days of the almanac in the civil years of a month's first and last days:
// one year, but for a Gregorian month before 1582-10-15 that reaches into the next Julian year.
std::vector<AlmanacEvent> TraditionalDaysOf(sys_days first, sys_days last, const LunarCalendar& calendar) {
  std::vector<int32_t> years = {CivilDateOf(first).Year};
  if (CivilDateOf(last).Year != years.front()) years.push_back(CivilDateOf(last).Year);
  std::vector<AlmanacEvent> days;
  for (const int32_t year : years) {
    for (const AlmanacEvent& event : AlmanacOfYear(calendar, year).value()) {
      if (std::holds_alternative<TraditionalDay>(event.What)) days.push_back(event);
    }
  }
  return days;
}

// Day d of the shown month into position k.
void DrawDay(MonthView& view, const LunarCalendar& calendar, const std::vector<Marker>& markers,
             const std::vector<AlmanacEvent>& traditional, int d, int k) {
  MonthCell& cell = view.Cells[static_cast<std::size_t>(k)];
  cell.DayText = std::to_string(d);
  cell.Day = d;

  const GregorianDate date = MakeDate(view.Year, view.Month, d);
  const LunarDate lunar = calendar.DateOf(sys_days{date}).value();
  cell.Lunar = lunar;

  if (const std::optional<Festival> festival = CellFestivalOf(date)) {
    Show(cell, CellKind::GregorianFestival, ColorFestival, std::nullopt, festival);
  }

  if (const Marker* marker = MarkerOn(markers, sys_days{date})) {
    Show(cell, marker->Term ? CellKind::SolarTerm : CellKind::MonthStart, ColorReport, marker->Term);
  }

  // The day's lunar festival as the engine gives it, 除夕 with the others.
  const std::vector<Festival> festivals = FestivalsOfDay(calendar, CivilDateOf(sys_days{date})).value();
  const std::optional<Festival> festival =
      !festivals.empty() && IsLunarFestival(festivals.front()) ? std::optional(festivals.front()) : std::nullopt;

  if (cell.Kind == CellKind::MonthStart && lunar.Month == 1 && !lunar.Leap) {
    Show(cell, CellKind::LunarFestival, ColorFuchsia, std::nullopt, Festival::SpringFestival);
  }

  // The lunar festivals on their days; 春节 is drawn above, with the first month. 除夕 is the
  // eve of that month's first day: it takes its cell whatever else the cell would show, and is
  // shown on the last day of a Gregorian month too, when 春节 falls on the 1st of the next.
  if (festival && *festival != Festival::SpringFestival) {
    Show(cell, CellKind::LunarFestival, ColorFuchsia, std::nullopt, festival);
  }

  // A traditional day takes only a cell that would show the plain lunar day; the first of the
  // day's, in the order of TraditionalDay.
  if (cell.Kind == CellKind::LunarDay) {
    const CivilDate civil = CivilDateOf(sys_days{date});
    for (const AlmanacEvent& event : traditional) {
      if (event.Date == civil) {
        Show(cell, CellKind::TraditionalDay, ColorFuchsia);
        cell.Traditional = std::get<TraditionalDay>(event.What);
        break;
      }
    }
  }

  if (d == view.Day) {
    view.SelectedPosition = k;
    view.Sign = StarSignOf(std::chrono::month(static_cast<unsigned>(view.Month)) / d).value();
  }
  cell.Visible = true;
}

}  // namespace

std::string CellName(const MonthCell& cell, const Names& names) {
  switch (cell.Kind) {
    case CellKind::LunarDay:
      return names.LunarDay(cell.Lunar.Day).value();
    case CellKind::MonthStart:
      return MonthStart(cell.Lunar.Month, cell.Lunar.Leap, cell.Lunar.MonthDays, names);
    case CellKind::SolarTerm:
      return names.Of(*cell.Term);
    case CellKind::LunarFestival:
    case CellKind::GregorianFestival:
      return names.Of(*cell.Festival);
    case CellKind::TraditionalDay:
      return names.Of(*cell.Traditional);
  }
  return "";
}

std::string CellText(const MonthCell& cell, const Names& names) {
  if (names.script() != Script::English) {
    // A cell has room for a festival's short form (博物馆), not for its full name.
    const bool festival = cell.Kind == CellKind::LunarFestival || cell.Kind == CellKind::GregorianFestival;
    return festival ? ShortOf(*cell.Festival, names) : CellName(cell, names);
  }
  if (cell.Lunar.Day == 1) return LunarMonthShort(cell.Lunar.Month, cell.Lunar.Leap, names);
  return LunarDayShort(cell.Lunar.Day, names);
}

std::optional<std::string> FestivalLine(const MonthView& view, int day, const Names& names) {
  const MonthCell& cell = view.CellOfDay(day);
  if (!cell.Visible) return std::nullopt;
  if (cell.Kind == CellKind::LunarDay) return std::string();
  // The window's panel has room for a festival's short form (博物馆), as the cell; in English
  // the cell shows a number, and the line the festival's name.
  const bool festival = cell.Kind == CellKind::LunarFestival || cell.Kind == CellKind::GregorianFestival;
  return festival ? ShortOf(*cell.Festival, names) : CellName(cell, names);
}

MonthView BuildMonthView(GregorianDate date, const LunarCalendar& calendar) {
  MonthView view;
  view.Year = YearOf(date);
  view.Month = MonthOf(date);
  view.Day = DayOf(date);
  view.Lunar = calendar.DateOf(sys_days{date}).value();

  ResetCells(view);
  const GregorianDate first = MakeDate(view.Year, view.Month, 1);
  view.FirstPosition = DayOfWeek(first);
  view.DaysInMonth = DaysInMonth(view.Year, view.Month);

  const std::vector<Marker> markers = MarkersOf(view.Year, view.Month, calendar);
  const std::vector<AlmanacEvent> traditional =
      TraditionalDaysOf(sys_days{first}, sys_days{first} + std::chrono::days{view.DaysInMonth - 1}, calendar);

  // Whatever can be drawn is drawn: an error while drawing a day ends the month there.
  try {
    for (int d = 1; d <= view.DaysInMonth; ++d) {
      DrawDay(view, calendar, markers, traditional, d, view.FirstPosition + d - 1);
    }
  } catch (const std::exception&) {
    return view;
  }
  view.Complete = true;
  return view;
}

void MarkHolidays(MonthView& view, const HolidayCalendar& holidays) {
  for (int d = 1; d <= view.DaysInMonth; ++d) {
    MonthCell& cell = view.Cells[static_cast<std::size_t>(view.FirstPosition + d - 1)];
    if (!cell.Visible) continue;
    // The grid counts Gregorian days; the arrangements are civil dates.
    cell.Holiday = holidays.StatusOf(CivilDateOf(sys_days{MakeDate(view.Year, view.Month, d)})).value();
  }
}

}  // namespace nongli
