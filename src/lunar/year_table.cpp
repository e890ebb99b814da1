// The lunar year table: 24 major terms from the summer solstice of Y - 1 and the 24 new moons
// after it, the lunar months they begin, and the months' names with the leap month.
//
// Months are named by the official rule: a lunar month runs from the UTC+8 civil date of a new
// moon to the day before the next; the month that holds the winter solstice is the eleventh
// ("冬"); when the months after one winter-solstice month up to and including the next number
// 13, the first of them without a major term is leap and repeats the stem of the month before
// it. A span of 12 months has no leap month, even when one of its months holds no major term
// (2033, whose eleventh month holds two). Months outside the span between the two winter
// solstices in the table need a solstice outside it; those events are computed only when a
// month there lacks a major term.
#include "lunar/year_table.h"

#include <stdexcept>

#include "astro/solver.h"

namespace nongli {

namespace {

constexpr long double TropicalYear = 365.242199174L;
constexpr int WinterMonth = 11;  // 冬月

// The solar terms and new moons around one civil year, computed on demand and kept by the
// table's own indices: major term i has longitude 90 + 30 i degrees (term 6 is the winter
// solstice of Y - 1, term 18 that of Y); month m begins at new moon m. Negative indices reach
// back before the table, indices from 24 on beyond it.
class YearEvents {
 public:
  YearEvents(long double b1, long double b2) : B1(b1), B2(b2) {}

  TtMoment TermTime(int i) {
    Slot& slot = TermSlot(i);
    if (!slot.Known) {
      // Each solar term is searched from about 30 days after the last one's expected start;
      // the first six count from B1, the others from B2, one civil year later.
      const int steps = i < 6 ? i + 6 : i - 6;
      const long double base = i < 6 ? B1 : B2;
      const double start = static_cast<double>(steps * 30.4L + base);
      slot.Set(Solved(SolveAngleTime(Body::Sun, TtMoment{start}, steps * 30 - 90)));
    }
    return slot.Time;
  }

  LocalDay TermDay(int i) {
    TermTime(i);
    return TermSlot(i).Day;
  }

  TtMoment MoonTime(int m) {
    Slot& slot = MoonSlot(m);
    if (!slot.Known) {
      if (m == 0) {
        // From the UTC+8 midnight that ends the day of the summer solstice.
        const TtMoment t0 = TermTime(0);
        const long double f = LocalDayFraction(t0);
        const double start = static_cast<double>((static_cast<long double>(t0.Days) + 1) - f);
        slot.Set(Solved(SolveAngleTime(Body::Moon, TtMoment{start}, 0)));
      } else if (m > 0) {
        const long double previous = MoonTime(m - 1).Days;
        slot.Set(Solved(SolveAngleTime(Body::Moon, TtMoment{static_cast<double>(previous + 25)}, 0)));
      } else {
        // Lunations last 29.3 to 29.9 days: 33 days before a new moon lies a few days
        // before the previous one and after the one before that.
        const long double next = MoonTime(m + 1).Days;
        slot.Set(Solved(SolveAngleTime(Body::Moon, TtMoment{static_cast<double>(next - 33)}, 0)));
      }
    }
    return slot.Time;
  }

  LocalDay MoonDay(int m) {
    MoonTime(m);
    return MoonSlot(m).Day;
  }

  // Month m holds a major term when one is dated on or after its first day and before the
  // next month's. A month lasts at least 29 days, so a term within 29 days of its first day
  // settles it without the next new moon.
  bool HoldsMajorTerm(int m) {
    const LocalDay first = MoonDay(m);
    int i = m + 1;  // month m usually holds term m + 1
    while (TermDay(i - 1) >= first) --i;
    while (TermDay(i) < first) ++i;
    const LocalDay day = TermDay(i);
    return day - first < 29 || day < MoonDay(m + 1);
  }

  // The month whose days include the date of major term i.
  int MonthHolding(int i) {
    const LocalDay day = TermDay(i);
    int m = i - 1;
    while (MoonDay(m) > day) --m;
    while (MoonDay(m + 1) <= day) ++m;
    return m;
  }

  // The leap month of the span after winter-solstice month `from` up to month `to`, or none.
  int LeapOfSpan(int from, int to) {
    if (to - from != 13) return None;
    for (int m = from + 1; m <= to; ++m)
      if (!HoldsMajorTerm(m)) return m;
    return None;  // 13 months with 12 major terms always leave one without
  }

  static constexpr int None = -1000;

 private:
  struct Slot {
    bool Known = false;
    TtMoment Time;
    LocalDay Day;
    void Set(TtMoment t) {
      Known = true;
      Time = t;
      Day = LocalDayOf(t);
    }
  };

  // A search that has not converged after its nine rounds still ends near the event, within
  // a fraction of a day of it for the solar terms and new moons searched here: its estimate
  // is taken as the event.
  static TtMoment Solved(const SolveResult& result) { return result.Moment; }

  // Room for one winter solstice and its months on either side of the table.
  static constexpr int TermFirst = -8, TermLast = 32;
  static constexpr int MoonFirst = -12, MoonLast = 36;

  Slot& TermSlot(int i) {
    if (i < TermFirst || i > TermLast) throw std::out_of_range("solar term outside the lunar year");
    return Terms[static_cast<std::size_t>(i - TermFirst)];
  }
  Slot& MoonSlot(int m) {
    if (m < MoonFirst || m > MoonLast) throw std::out_of_range("new moon outside the lunar year");
    return Moons[static_cast<std::size_t>(m - MoonFirst)];
  }

  long double B1, B2;
  std::array<Slot, TermLast - TermFirst + 1> Terms{};
  std::array<Slot, MoonLast - MoonFirst + 1> Moons{};
};

int32_t Astronomical(int32_t year) { return year < 0 ? year + 1 : year; }
int32_t Historical(int32_t astronomicalYear) { return astronomicalYear <= 0 ? astronomicalYear - 1 : astronomicalYear; }

// A month's lunar year is the civil year in which the 正月初一 that begins it falls: that of the
// last 正月 up to the month, or the year before the table's first 正月 for the months before it.
// (Whether a month reaches into January says nothing once the Julian calendar has drifted so
// far that 正月初一 falls in March, as it has before 1182 BC.)
void NumberLunarYears(LunarYearTable& table) {
  const int32_t civil = Astronomical(table.CivilYear);
  int32_t year = 0;
  bool known = false;
  for (int k = 0; k < 24; ++k) {
    LunarMonthEntry& month = table.Months[k];
    if (month.Number == 1 && !month.Leap) {
      year = Astronomical(CivilDateOfDayNumber(JulianDayNumber(month.FirstDay)).Year);
      if (!known) {
        for (int before = 0; before < k; ++before) table.Months[before].YearOffset = static_cast<int8_t>(year - 1 - civil);
        known = true;
      }
    }
    if (known) month.YearOffset = static_cast<int8_t>(year - civil);
  }
}

}  // namespace

LunarYearTable ComputeLunarYearTable(int32_t civilYear) {
  LunarYearTable table;
  table.CivilYear = civilYear;

  const long double year = Astronomical(civilYear);
  const double b1 = static_cast<double>((year - 2001) * TropicalYear - 50);
  const double b2 = static_cast<double>((year - 2000) * TropicalYear - 50);
  YearEvents events(b1, b2);

  for (int i = 0; i < 24; ++i) {
    table.MajorTerms[i] = events.TermTime(i);
    table.MajorTermDays[i] = events.TermDay(i);
  }
  for (int k = 0; k < 24; ++k) {
    table.NewMoons[k] = events.MoonTime(k);
    table.Months[k].FirstDay = events.MoonDay(k);
  }

  // Winter-solstice months of Y - 1 and Y, and the leap months of the spans around them. Two
  // spans in a row cannot both have 13 months (26 lunations outlast two years and a month), so
  // a leap month between the two solstices rules out one before or after them.
  const int winter1 = events.MonthHolding(6);
  const int winter2 = events.MonthHolding(18);
  int leapBefore = YearEvents::None, leapBetween = events.LeapOfSpan(winter1, winter2), leapAfter = YearEvents::None;
  if (leapBetween == YearEvents::None) {
    // Only a month without a major term can be leap; only for one is the solstice beyond the
    // table (Y + 1, or Y - 2 for the months before the first solstice) searched.
    for (int m = winter2 + 1; m < 24; ++m) {
      if (events.HoldsMajorTerm(m)) continue;
      const int leap = events.LeapOfSpan(winter2, events.MonthHolding(30));
      if (leap < 24) leapAfter = leap;
      break;
    }
    for (int m = 0; m < winter1; ++m) {
      if (events.HoldsMajorTerm(m)) continue;
      const int leap = events.LeapOfSpan(events.MonthHolding(-6), winter1);
      if (leap >= 0) leapBefore = leap;
      break;
    }
  }
  const auto isLeap = [&](int m) { return m == leapBefore || m == leapBetween || m == leapAfter; };

  // Number from the winter-solstice month of Y - 1 outwards; a leap month repeats the number
  // of the month before it.
  std::array<int, 24> number{};
  number[winter1] = WinterMonth;
  for (int m = winter1 + 1; m < 24; ++m) number[m] = isLeap(m) ? number[m - 1] : number[m - 1] % 12 + 1;
  for (int m = winter1 - 1; m >= 0; --m) number[m] = isLeap(m + 1) ? number[m + 1] : (number[m + 1] + 10) % 12 + 1;
  for (int k = 0; k < 24; ++k) {
    table.Months[k].Number = static_cast<int8_t>(number[k]);
    table.Months[k].Leap = isLeap(k);
  }
  NumberLunarYears(table);
  if (leapBetween != YearEvents::None) {
    table.LeapIndex = leapBetween;
  } else if (leapAfter != YearEvents::None) {
    table.LeapIndex = leapAfter;
  } else if (leapBefore != YearEvents::None) {
    table.LeapIndex = leapBefore;
  }
  return table;
}

LunarDate LunarDateIn(const LunarYearMonths& table, const CivilDate& date) {
  // The last month whose first day is not after the date. Every date of the civil year lies
  // on or after the first day of month 1 and before that of month 23.
  const int32_t day = JulianDayNumber(date);
  int i = 23;
  while (i > 1 && day < JulianDayNumber(table.Months[i].FirstDay)) --i;
  if (i > 22 || date.Year != table.CivilYear) throw std::out_of_range("date outside its lunar year table");
  const LunarMonthEntry& month = table.Months[i];

  LunarDate lunar;
  lunar.Month = month.Number;
  lunar.Leap = month.Leap;
  lunar.Day = day - JulianDayNumber(month.FirstDay) + 1;
  lunar.MonthDays = table.Months[i + 1].FirstDay - month.FirstDay;
  lunar.Year = Historical(Astronomical(table.CivilYear) + month.YearOffset);
  return lunar;
}

}  // namespace nongli
