#include "cli/day_facts.h"

#include "lunar/festivals.h"
#include "lunar/lunar_date.h"
#include "lunar/names.h"
#include "lunar/year_table.h"
#include "rtl/datetime.h"

namespace nongli::cli {
namespace {

void FillLunar(DayFacts& facts) {
  const LunarDate lunar = LunarDateOf(JulianDayOf(facts.Date));
  facts.LunarYear = lunar.LunarYear;
  facts.LunarMonthName = LunarYearTable.MonthName[lunar.MonthIndex];
  facts.LunarDayName = LunarDayNames().at(lunar.DayIndex);
  facts.LunarDateText = LunarDateText(lunar);
  facts.ZodiacYearText = ZodiacYearText(lunar.LunarYear);
}

// Star signs depend on month and day alone; a leap year of the grid holds every such pair.
std::string StarSignOfMonthDay(const CivilDate& date) {
  return StarSignOfDay(date.Day, EncodeDate(2000, date.Month, 1));
}

}  // namespace

DayFacts FactsOf(const CivilDate& date, const MonthView& view) {
  DayFacts facts;
  facts.Date = date;
  facts.SelectedDateText = view.SelectedDateText;
  FillLunar(facts);
  facts.LunarDateText = view.LunarDateText;
  facts.ZodiacYearText = view.ZodiacText;
  facts.StarSign = view.StarSignText.value_or(StarSignOfMonthDay(date));
  facts.Festival = view.Festival;
  return facts;
}

DayFacts FactsOf(const CivilDate& date) {
  if (FitsGrid(date)) return FactsOf(date, BuildMonthView(GridDate(date)));
  DayFacts facts;
  facts.Date = date;
  facts.SelectedDateText = Gb("选定日期为：") + DateText(date);
  FillLunar(facts);
  facts.StarSign = StarSignOfMonthDay(date);
  return facts;
}

std::vector<std::string> PanelLines(const DayFacts& facts) {
  std::string first = facts.SelectedDateText;
  if (facts.Festival && !facts.Festival->empty()) first += "  " + *facts.Festival;
  return {first, facts.LunarDateText + "  " + facts.StarSign + "  " + facts.ZodiacYearText};
}

}  // namespace nongli::cli
