#include "view/day_count.h"
#include "view/day_facts.h"

#include "view/almanac_text.h"
#include "view/holiday_text.h"

namespace nongli {
namespace {

std::string SelectedDateText(const std::string& date, const Voice& voice) { return voice.Say("Date: %1$s", {date}); }

void FillLunar(DayFacts& facts, const LunarDate& lunar, const Names& names) {
  facts.Lunar = lunar;
  facts.LunarDateText = names.LunarDateText(lunar);
  facts.ZodiacText = names.ZodiacYear(lunar.Year);
}

void FillStarSign(DayFacts& facts, int month, int day, const Names& names) {
  facts.Sign = StarSignOf(std::chrono::month(static_cast<unsigned>(month)) / day).value();
  facts.StarSign = names.Of(facts.Sign);
}

}  // namespace

std::optional<GregorianDate> GridDateOf(sys_days day) {
  const GregorianDate date{day};
  const int year = YearOf(date);
  if (year < FirstGregorianYear || year > LastGregorianYear) return std::nullopt;
  return date;
}

DayFacts FactsOfShownDay(const MonthView& view, int day, const LunarCalendar& calendar, const DateFormat& format,
                         const Voice& voice) {
  const Names& names = voice.names();
  DayFacts facts;
  const GregorianDate date = MakeDate(view.Year, view.Month, day);
  facts.Date = CivilDateOf(sys_days{date});
  facts.SelectedDateText = SelectedDateText(ShortDateText(date, format), voice);
  FillLunar(facts, day == view.Day ? view.Lunar : calendar.DateOf(sys_days{date}).value(), names);
  FillStarSign(facts, view.Month, day, names);
  if (view.CellOfDay(day).Visible) facts.Cell = view.CellOfDay(day);
  facts.Festival = FestivalLine(view, day, names);
  if (Result<std::vector<Festival>> festivals = FestivalsOfDay(calendar, facts.Date)) facts.Festivals = *festivals;
  return facts;
}

DayFacts FactsOfDate(const CivilDate& date, const LunarCalendar& calendar, const DateFormat& format, const Voice& voice) {
  const Names& names = voice.names();
  const sys_days day = view::DaysOf(date);
  if (const std::optional<GregorianDate> shown = GridDateOf(day)) {
    const MonthView view = BuildMonthView(*shown, calendar);
    DayFacts facts = FactsOfShownDay(view, DayOf(*shown), calendar, format, voice);
    if (day < FirstGregorianDay) {
      facts.Date = date;
      facts.SelectedDateText = SelectedDateText(IsoDateText(date), voice);
    }
    return facts;
  }
  DayFacts facts;
  facts.Date = date;
  facts.SelectedDateText = SelectedDateText(IsoDateText(date), voice);
  FillLunar(facts, calendar.DateOf(day).value(), names);
  FillStarSign(facts, date.Month, date.Day, names);
  return facts;
}

void AddHolidayFacts(DayFacts& facts, const HolidayCalendar& holidays, const Voice& voice) {
  facts.Holiday = holidays.StatusOf(facts.Date).value();
  facts.HolidayLine = HolidayLine(*facts.Holiday, facts.Date.Year, holidays, voice);
}

void AddAlmanacFacts(DayFacts& facts, const LunarCalendar& calendar, const Voice& voice) {
  Result<DayAlmanac> almanac = AlmanacOfDay(calendar, facts.Date);
  if (!almanac) return;
  facts.Almanac = std::move(almanac).value();
  facts.AlmanacLine = AlmanacLine(*facts.Almanac, voice);
}

}  // namespace nongli
