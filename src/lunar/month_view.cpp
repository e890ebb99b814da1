// The month model, built in the fixed order in which the sources overwrite a lunar cell.
#include "lunar/month_view.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "lunar/festivals.h"
#include "lunar/names.h"
#include "lunar/solar_terms.h"

namespace nongli {
namespace {

// A date the solar-term table shows, in the order of the table, and what it marks on that
// day: a term's name, a month start's text (腊月大), or nothing.
struct TableEntry {
  CalendarFields Shown;
  std::optional<std::string> Marker;
  int TermIndex = -1;  // for a solar term's marker
};

void AddEntry(std::vector<TableEntry>& entries, TermColumn column, TtMoment moment, std::optional<std::string> marker,
              int termIndex = -1) {
  entries.push_back({ShownFields(column, moment), std::move(marker), termIndex});
}

std::string TermName(const SolarTerm& term) { return std::string(SolarTermNames[static_cast<std::size_t>(term.Index)]); }

// Row by row: minor term, major term, month start. The minor term of the first row (大雪 of
// the year before) marks nothing.
std::vector<TableEntry> TableEntries(const SolarTermYear& table) {
  std::vector<TableEntry> entries;
  for (std::size_t r = 0; r < table.Rows.size(); ++r) {
    const SolarTermRow& row = table.Rows[r];
    AddEntry(entries, TermColumn::MinorTerm, row.Minor.Moment, r == 0 ? std::nullopt : std::optional(TermName(row.Minor)),
             row.Minor.Index);
    AddEntry(entries, TermColumn::MajorTerm, row.Major.Moment, TermName(row.Major), row.Major.Index);
    AddEntry(entries, TermColumn::MonthStart, row.Month.Moment, MonthStartText(row.Month));
  }
  return entries;
}

// The first row of the next year's table, which alone lists 大雪 and 冬至 of December in a year
// of 12 lunar months: its terms mark December days, its month start does not.
std::vector<TableEntry> DecemberEntries(const SolarTermYear& next) {
  std::vector<TableEntry> entries;
  if (next.Rows.empty()) return entries;
  const SolarTermRow& row = next.Rows.front();
  AddEntry(entries, TermColumn::MinorTerm, row.Minor.Moment, TermName(row.Minor), row.Minor.Index);
  AddEntry(entries, TermColumn::MajorTerm, row.Major.Moment, TermName(row.Major), row.Major.Index);
  AddEntry(entries, TermColumn::MonthStart, row.Month.Moment, std::nullopt);
  return entries;
}

// The first entry shown on the day; only the first entry of a day counts.
const TableEntry* EntryOn(const std::vector<TableEntry>& entries, int year, int month, int day) {
  for (const TableEntry& entry : entries) {
    if (entry.Shown.Year == year && entry.Shown.Month == month && entry.Shown.Day == day) return &entry;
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

// Day d of the shown month into position k.
void DrawDay(MonthView& view, LunarCalendar& calendar, const std::vector<TableEntry>& table,
             const std::vector<TableEntry>& december, int d, int k) {
  const int year = view.Year, month = view.Month;
  MonthCell& cell = view.Cells[static_cast<std::size_t>(k)];
  cell.DayText = std::to_string(d);
  cell.Day = d;

  const LunarDate lunar = calendar.DateOf(CivilDate{year, month, d});
  cell.Lunar = lunar;
  cell.LunarText = std::string(LunarDayName(lunar.Day));

  if (lunar.Day == 1) {
    // A leap month's first day shows the stem of its name without 闰.
    cell.LunarText = LunarMonthName(lunar.Month, false);
    cell.LunarColor = ColorRed;
    cell.Kind = CellKind::MonthStart;
  }

  const std::string_view festival = GregorianFestival(MakeDate(year, month, d));
  if (!festival.empty()) {
    cell.LunarText = std::string(festival);
    cell.LunarColor = ColorFestival;
    cell.Kind = CellKind::GregorianFestival;
  }

  const TableEntry* entry = EntryOn(table, year, month, d);
  if (entry == nullptr || !entry->Marker) entry = EntryOn(december, year, month, d);
  if (entry != nullptr && entry->Marker) {
    cell.LunarText = *entry->Marker;
    cell.LunarColor = ColorReport;
    cell.Kind = entry->TermIndex >= 0 ? CellKind::SolarTerm : CellKind::MonthStart;
    cell.TermIndex = entry->TermIndex;
  }

  if (cell.LunarText.starts_with("正月")) {
    // On the 1st the eve's position holds no day of this month and stays hidden.
    if (k > 1) {
      MonthCell& eve = view.Cells[static_cast<std::size_t>(k - 1)];
      eve.LunarText = "除夕";
      eve.LunarColor = ColorFuchsia;
      eve.Kind = CellKind::LunarFestival;
      eve.TermIndex = -1;
    }
    cell.LunarText = "春节";
    cell.LunarColor = ColorFuchsia;
    cell.Kind = CellKind::LunarFestival;
    cell.TermIndex = -1;
  }

  for (const LunarFestivalDay& row : LunarFestivalDays) {
    if (!lunar.Leap && lunar.Month == row.Month && lunar.Day == row.Day) {
      cell.LunarText = std::string(row.Name);
      cell.LunarColor = ColorFuchsia;
      cell.Kind = CellKind::LunarFestival;
      cell.TermIndex = -1;
    }
  }

  if (d == view.Day) {
    view.SelectedPosition = k;
    view.StarSign = std::string(StarSign(month, d));
  }
  cell.Visible = true;
}

}  // namespace

bool IsPlainLunarDay(std::string_view text) {
  return std::find(LunarDayNames.begin(), LunarDayNames.end(), text) != LunarDayNames.end();
}

MonthView BuildMonthView(GregorianDate date, LunarCalendar& calendar) {
  MonthView view;
  view.Year = YearOf(date);
  view.Month = MonthOf(date);
  view.Day = DayOf(date);
  view.Lunar = calendar.DateOf(CivilDate{view.Year, view.Month, view.Day});

  ResetCells(view);
  const GregorianDate first = MakeDate(view.Year, view.Month, 1);
  view.FirstPosition = DayOfWeek(first);
  view.DaysInMonth = DaysInMonth(view.Year, view.Month);

  const std::vector<TableEntry> table = TableEntries(ComputeSolarTermYear(view.Year));
  const std::vector<TableEntry> december =
      view.Month == 12 ? DecemberEntries(ComputeSolarTermYear(view.Year + 1)) : std::vector<TableEntry>();

  // Whatever can be drawn is drawn: an error while drawing a day ends the month there.
  try {
    for (int d = 1; d <= view.DaysInMonth; ++d) {
      DrawDay(view, calendar, table, december, d, view.FirstPosition + d - 1);
    }
  } catch (const std::exception&) {
    return view;
  }

  const std::string& selected = view.CellOfDay(view.Day).LunarText;
  view.Festival = IsPlainLunarDay(selected) ? std::string() : selected;
  view.Complete = true;
  return view;
}

}  // namespace nongli
