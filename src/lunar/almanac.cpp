// The almanac's days, derived from the year model: the solar terms and lunar months the store
// keeps, and the quarters of the Moon searched from each month's new moon. Every period is one
// span of days computed once from the terms of three solstice years; a day reads the span that
// holds it, a year lists the spans that begin in it.
#include "nongli/almanac.h"

#include <algorithm>
#include <array>
#include <string>

#include "astro/local_day.h"
#include "astro/solver.h"
#include "base/day_count.h"
#include "base/years.h"
#include "lunar/calendar_store.h"
#include "lunar/solar_terms.h"
#include "nongli/cycle.h"

namespace nongli::inline v2 {
namespace {

using std::chrono::days;

constexpr int Geng = 6, Bing = 2, Wu = 4;  // stems: 庚 丙 戊
constexpr int Wei = 7;                      // branch: 未
constexpr int NineDays = 9, NinePeriods = 9, DogDays = 10;
constexpr int PentadDays = 5;

// What a span of days is: a period of 数九, 伏 or 梅, or a traditional day.
enum class SpanKind : int8_t { Nine = 0, Dog = 1, PlumRain = 2, Traditional = 3 };

// The lunar traditional days: month, day (never in a leap month).
struct LunarDay {
  int Month, Day;
  TraditionalDay Name;
};
constexpr std::array<LunarDay, 5> LunarDays = {{
    {2, 2, TraditionalDay::Longtaitou},
    {3, 3, TraditionalDay::Shangsi},
    {7, 15, TraditionalDay::Zhongyuan},
    {10, 1, TraditionalDay::Hanyi},
    {10, 15, TraditionalDay::Xiayuan},
}};

CyclePlace CycleOf(sys_days day) { return CycleOfDay(day); }

// The n-th day (n = 1, 2, ...) from `from` on, that day counted, whose stem is `stem`.
sys_days NthStemFrom(sys_days from, int stem, int n) {
  const int ahead = ((stem - CycleOf(from).Stem()) % 10 + 10) % 10;
  return from + days{ahead + 10 * (n - 1)};
}

// The first day from `from` on, that day counted, whose branch is `branch`.
sys_days FirstBranchFrom(sys_days from, int branch) {
  const int ahead = ((branch - CycleOf(from).Branch()) % 12 + 12) % 12;
  return from + days{ahead};
}

// A span of days and what it is.
struct Span {
  sys_days First;
  int Days;
  SpanKind Kind;
  int Id;  // the NinePeriod, DogPeriod or TraditionalDay
};

struct TermDay {
  SolarTerm Term;
  sys_days Day;
};

// What the almanac derives from the terms and months of the solstice years around a civil
// year: its periods, pentads and traditional days.
struct Derived {
  std::vector<Span> Periods;        // 数九, 伏, the plum-rain season
  std::vector<Span> Traditional;    // of one day each
  std::vector<PentadStart> Pentads;  // with the next term's start after the last
  std::vector<sys_days> PentadDays;
};

// The terms of the solstice years a-1 .. a+1 (astronomical), in order: enough for every period
// that touches a civil year, even where the Julian calendar has drifted from the seasons.
std::vector<TermDay> TermsAround(LunarCalendar::Store& store, int32_t astronomical) {
  std::vector<TermDay> terms;
  for (int32_t year = astronomical - 1; year <= astronomical + 1; ++year) {
    const auto all = store.Terms(year);
    for (int k = 0; k < 24; ++k) terms.push_back({SolsticeYearTerms::TermAt(k), all->Terms[k].Day});
  }
  return terms;
}

Derived Derive(LunarCalendar::Store& store, int32_t astronomical) {
  Derived result;
  const std::vector<TermDay> terms = TermsAround(store, astronomical);
  const auto traditional = [&](sys_days day, TraditionalDay name) {
    result.Traditional.push_back({day, 1, SpanKind::Traditional, static_cast<int>(name)});
  };
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const TermDay& term = terms[i];
    // Terms i+1 .. i+3 follow: 夏至, 小暑, 大暑, 立秋; 芒种, 夏至, 小暑.
    const bool followed = i + 3 < terms.size();
    switch (term.Term) {
      case SolarTerm::DongZhi:
        for (int p = 0; p < NinePeriods; ++p) {
          result.Periods.push_back({term.Day + days{NineDays * p}, NineDays, SpanKind::Nine, p});
        }
        break;
      case SolarTerm::XiaZhi:
        if (followed) {
          const sys_days first = NthStemFrom(term.Day, Geng, 3), middle = NthStemFrom(term.Day, Geng, 4);
          const sys_days last = NthStemFrom(terms[i + 3].Day, Geng, 1);
          result.Periods.push_back({first, DogDays, SpanKind::Dog, static_cast<int>(DogPeriod::First)});
          result.Periods.push_back({middle, static_cast<int>((last - middle).count()), SpanKind::Dog,
                                    static_cast<int>(DogPeriod::Middle)});
          result.Periods.push_back({last, DogDays, SpanKind::Dog, static_cast<int>(DogPeriod::Last)});
        }
        break;
      case SolarTerm::MangZhong:
        // 入梅 on the first 丙 day from 芒种, 出梅 on the first 未 day from 小暑, the term's own day
        // counted, as for the 伏 and the 社日 (2006: 芒种 on 06-06, a 丙寅 day, is 入梅). Some
        // tables pass over the term's day (2017: 小暑 on the 乙未 day 07-07, 出梅 given as 07-19).
        if (followed) {
          const sys_days start = NthStemFrom(term.Day, Bing, 1), end = FirstBranchFrom(terms[i + 2].Day, Wei);
          result.Periods.push_back({start, static_cast<int>((end - start).count()) + 1, SpanKind::PlumRain, 0});
        }
        break;
      case SolarTerm::QingMing: traditional(term.Day - days{1}, TraditionalDay::ColdFood); break;
      case SolarTerm::LiChun: traditional(NthStemFrom(term.Day, Wu, 5), TraditionalDay::Chunshe); break;
      case SolarTerm::LiQiu: traditional(NthStemFrom(term.Day, Wu, 5), TraditionalDay::Qiushe); break;
      default: break;
    }
    // The pentads: five days each from the term's day, the third until the next term.
    for (int n = 0; n < 3; ++n) {
      result.Pentads.push_back({CivilDateOf(term.Day + days{PentadDays * n}), {term.Term, n + 1}});
      result.PentadDays.push_back(term.Day + days{PentadDays * n});
    }
  }
  for (int32_t year = astronomical - 1; year <= astronomical + 1; ++year) {
    const auto months = store.Months(year);
    for (int m = 0; m < months->Count; ++m) {
      const LunarMonth& month = months->Months[m];
      if (month.Leap) continue;
      for (const LunarDay& day : LunarDays) {
        if (day.Month == month.Number) traditional(month.Start.Day + days{day.Day - 1}, day.Name);
      }
    }
  }
  std::stable_sort(result.Traditional.begin(), result.Traditional.end(), [](const Span& a, const Span& b) {
    return a.First != b.First ? a.First < b.First : a.Id < b.Id;
  });
  return result;
}

// The principal phases of the lunar months that begin from `from` to `to`: the new moon as the
// month's own start, the quarters searched from a day after it.
void PhasesOfMonths(LunarCalendar::Store& store, int32_t astronomical, sys_days from, sys_days to,
                    std::vector<MoonPhaseEvent>& phases) {
  for (int32_t year = astronomical - 1; year <= astronomical + 1; ++year) {
    const auto months = store.Months(year);
    for (int m = 0; m < months->Count; ++m) {
      const CalendarEvent& newMoon = months->Months[m].Start;
      if (newMoon.Day < from || newMoon.Day > to) continue;
      phases.push_back({MoonPhase::NewMoon, CivilMomentOf(newMoon)});
      const TtMoment start{newMoon.Moment.Days + 1};
      for (int q = 1; q < 4; ++q) {
        const TtMoment moment = SolveAngleTime(Body::Moon, start, 90.0 * q).Moment;
        phases.push_back({static_cast<MoonPhase>(q), CivilMomentOf(CalendarEvent{moment, LocalDayOf(moment)})});
      }
    }
  }
}

// The phases of the days first .. last, and those of the month before.
std::vector<MoonPhaseEvent> PhasesBetween(LunarCalendar::Store& store, sys_days first, sys_days last) {
  std::vector<MoonPhaseEvent> phases;
  const int32_t astronomical = AstronomicalYear(CivilDateOf(first).Year);
  PhasesOfMonths(store, astronomical, first - days{31}, last, phases);
  if (AstronomicalYear(CivilDateOf(last).Year) != astronomical) {
    PhasesOfMonths(store, astronomical + 1, first - days{31}, last, phases);
  }
  std::sort(phases.begin(), phases.end(),
            [](const MoonPhaseEvent& a, const MoonPhaseEvent& b) { return a.Time < b.Time; });
  phases.erase(std::unique(phases.begin(), phases.end(),
                           [](const MoonPhaseEvent& a, const MoonPhaseEvent& b) { return a.Time == b.Time; }),
               phases.end());
  return phases;
}

const Span* SpanHolding(const std::vector<Span>& spans, SpanKind kind, sys_days day) {
  for (const Span& span : spans) {
    if (span.Kind == kind && day >= span.First && day < span.First + days{span.Days}) return &span;
  }
  return nullptr;
}

}  // namespace

Result<DayAlmanac> AlmanacOfDay(const LunarCalendar& calendar, const CivilDate& date) {
  if (std::optional<Error> fault = DateFault(date)) return *std::move(fault);
  LunarCalendar::Store& store = StoreOf(calendar);
  const sys_days day = DaysOf(date);
  DayAlmanac almanac;

  // A principal phase falls every seven or eight days.
  const std::vector<MoonPhaseEvent> phases = PhasesBetween(store, day - days{10}, day);
  for (const MoonPhaseEvent& phase : phases) {
    const sys_days on = phase.Time.Day();
    if (on <= day) almanac.Moon = {phase, static_cast<int>((day - on).count()) + 1};
  }

  const Derived derived = Derive(store, AstronomicalYear(date.Year));
  if (const Span* nine = SpanHolding(derived.Periods, SpanKind::Nine, day)) {
    almanac.Nine = PeriodDay<NinePeriod>{static_cast<NinePeriod>(nine->Id), static_cast<int>((day - nine->First).count()) + 1};
  }
  if (const Span* dog = SpanHolding(derived.Periods, SpanKind::Dog, day)) {
    almanac.Dog = PeriodDay<DogPeriod>{static_cast<DogPeriod>(dog->Id), static_cast<int>((day - dog->First).count()) + 1};
  }
  if (const Span* plum = SpanHolding(derived.Periods, SpanKind::PlumRain, day)) {
    almanac.Plum = day == plum->First                            ? PlumRain::Start
                   : day == plum->First + days{plum->Days - 1} ? PlumRain::End
                                                                 : PlumRain::Season;
  }
  for (std::size_t i = 0; i < derived.PentadDays.size() && derived.PentadDays[i] <= day; ++i) {
    almanac.Phenology = derived.Pentads[i].Phenology;
  }
  for (const Span& span : derived.Traditional) {
    if (span.First == day) almanac.Traditional.push_back(static_cast<TraditionalDay>(span.Id));
  }
  return almanac;
}

Result<std::vector<MoonPhaseEvent>> MoonPhasesOfYear(const LunarCalendar& calendar, int32_t year) {
  if (std::optional<Error> fault = YearFault(year)) return *std::move(fault);
  const sys_days first = DaysOf({year, 1, 1}), last = DaysOf({year, 12, 31});
  std::vector<MoonPhaseEvent> phases = PhasesBetween(StoreOf(calendar), first, last);
  std::erase_if(phases, [&](const MoonPhaseEvent& phase) {
    const sys_days day = phase.Time.Day();
    return day < first || day > last;
  });
  return phases;
}

Result<MoonPhaseEvent> NextMoonPhase(const LunarCalendar& calendar, sys_seconds after, std::optional<MoonPhase> phase) {
  if (auto error = InstantOutsideRange(after)) return *error;
  // A lunation is at most 29.9 days: the phases of the months from 31 days before the day to
  // 40 after hold the next of each phase, unless the range ends first.
  const sys_days day = CivilMoment{after}.Day(), last = DaysOf({LastCivilYear, 12, 31});
  for (const MoonPhaseEvent& event : PhasesBetween(StoreOf(calendar), day, std::min(day + days{40}, last))) {
    if (event.Time.Utc() <= after || (phase && event.Phase != *phase)) continue;
    if (event.Time.Day() > last) break;
    return event;
  }
  return NoneWithinRange(phase ? "next moon phase " + std::to_string(static_cast<int>(*phase)) : std::string("next moon phase"), after);
}

Result<std::vector<AlmanacEvent>> AlmanacOfYear(const LunarCalendar& calendar, int32_t year) {
  if (std::optional<Error> fault = YearFault(year)) return *std::move(fault);
  const sys_days first = DaysOf({year, 1, 1}), last = DaysOf({year, 12, 31});
  const Derived derived = Derive(StoreOf(calendar), AstronomicalYear(year));
  std::vector<AlmanacEvent> events;
  const auto in = [&](sys_days day) { return day >= first && day <= last; };
  for (const Span& span : derived.Periods) {
    AlmanacEvent event{CivilDateOf(span.First), {}};
    switch (span.Kind) {
      case SpanKind::Nine: event.What = static_cast<NinePeriod>(span.Id); break;
      case SpanKind::Dog: event.What = static_cast<DogPeriod>(span.Id); break;
      case SpanKind::PlumRain: {
        const sys_days end = span.First + days{span.Days - 1};
        if (in(end)) events.push_back({CivilDateOf(end), PlumRain::End});
        event.What = PlumRain::Start;
        break;
      }
      case SpanKind::Traditional: break;
    }
    if (in(span.First)) events.push_back(event);
  }
  for (const Span& span : derived.Traditional) {
    if (in(span.First)) events.push_back({CivilDateOf(span.First), static_cast<TraditionalDay>(span.Id)});
  }
  // On one day in the order of the alternatives, which is that of SpanKind.
  std::stable_sort(events.begin(), events.end(), [](const AlmanacEvent& a, const AlmanacEvent& b) {
    const sys_days da = DaysOf(a.Date), db = DaysOf(b.Date);
    return da != db ? da < db : a.What.index() < b.What.index();
  });
  return events;
}

Result<std::vector<PentadStart>> PentadsOfYear(const LunarCalendar& calendar, int32_t year) {
  if (std::optional<Error> fault = YearFault(year)) return *std::move(fault);
  const sys_days first = DaysOf({year, 1, 1}), last = DaysOf({year, 12, 31});
  const Derived derived = Derive(StoreOf(calendar), AstronomicalYear(year));
  std::vector<PentadStart> pentads;
  for (std::size_t i = 0; i < derived.PentadDays.size(); ++i) {
    const sys_days day = derived.PentadDays[i];
    const bool runsIntoYear = day < first && (i + 1 == derived.PentadDays.size() || derived.PentadDays[i + 1] > first);
    if (runsIntoYear) pentads.push_back({CivilDateOf(first), derived.Pentads[i].Phenology});
    if (day >= first && day <= last) pentads.push_back(derived.Pentads[i]);
  }
  return pentads;
}

}  // namespace nongli::inline v2
