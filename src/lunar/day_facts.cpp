#include "lunar/day_facts.h"

#include "base/gregorian.h"
#include "lunar/festivals.h"

namespace nongli {
namespace {

constexpr std::string_view SelectedDatePrefix = "选定日期为：";

void FillLunar(DayFacts& facts, const LunarDate& lunar) {
  facts.Lunar = lunar;
  facts.LunarDateText = LunarDateText(lunar);
  facts.ZodiacText = ZodiacYearText(lunar.Year);
}

}  // namespace

bool GridShows(const CivilDate& date) {
  return date.Year >= FirstGregorianYear && date.Year <= LastGregorianYear && date.Day >= 1 &&
         date.Day <= DaysInMonth(date.Year, date.Month);
}

DayFacts FactsOfShownDay(const MonthView& view, int day, LunarCalendar& calendar, const DateFormat& format) {
  DayFacts facts;
  facts.Date = {view.Year, view.Month, day};
  facts.SelectedDateText = std::string(SelectedDatePrefix) + ShortDateText(MakeDate(view.Year, view.Month, day), format);
  const MonthCell& cell = view.CellOfDay(day);
  FillLunar(facts, day == view.Day ? view.Lunar : calendar.DateOf(facts.Date));
  facts.StarSign = std::string(StarSign(view.Month, day));
  if (cell.Visible) {
    facts.Festival = IsPlainLunarDay(cell.LunarText) ? std::string() : cell.LunarText;
    facts.Kind = cell.Kind;
  }
  return facts;
}

DayFacts FactsOfDate(const CivilDate& date, LunarCalendar& calendar, const DateFormat& format) {
  if (GridShows(date)) {
    const MonthView view = BuildMonthView(MakeDate(date.Year, date.Month, date.Day), calendar);
    DayFacts facts = FactsOfShownDay(view, date.Day, calendar, format);
    facts.Festival = view.Festival;
    return facts;
  }
  DayFacts facts;
  facts.Date = date;
  facts.SelectedDateText = std::string(SelectedDatePrefix) + IsoDateText(date);
  FillLunar(facts, calendar.DateOf(date));
  facts.StarSign = std::string(StarSign(date.Month, date.Day));
  return facts;
}

}  // namespace nongli
