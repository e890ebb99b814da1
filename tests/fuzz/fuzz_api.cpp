// The library's public API on arbitrary numbers: the input is read as a few calls, each with
// its arguments, which are raw bytes, values at the edges of the range and of the types, small
// numbers, or numbers in the range. A call may answer with an error or raise nongli::Failure;
// any other exception, a crash, a hang or a sanitizer report is a fault. What a call answers is
// checked where the headers promise something of it: the lunar date of a day comes back to the
// day, a year's terms lie in the year in date order, a message names a day with its sign.
// Counts are kept small (anniversaries, workdays, threads) so that an input costs milliseconds.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <nongli/nongli.h>

namespace {

using namespace nongli;
using std::chrono::days;

constexpr int MaxCallsPerInput = 16;
constexpr int MaxAnniversaries = 40;
constexpr int64_t MaxWorkdays = 8192;  // AddWorkdays walks day by day
constexpr std::size_t MaxPreparedDays = 4;

// One calendar that keeps every year, and one that keeps a single year and so empties its store
// on nearly every call (one call in eight, as its years are computed anew each time): their
// years cost far more than a run.
const LunarCalendar& Calendar(bool small) {
  static LunarCalendar all;
  static LunarCalendar one(1);
  return small ? one : all;
}

// The four regions' calendars, made once: a mainland one keeps the statutory years it computed.
const HolidayCalendar& Holidays(uint8_t pick) {
  static const HolidayCalendar holidays[] = {HolidayCalendar(Region::MainlandChina), HolidayCalendar(Region::Taiwan),
                                             HolidayCalendar(Region::HongKong), HolidayCalendar(Region::Macao)};
  return holidays[pick % 4];
}

const Names& NamesIn(uint8_t pick) {
  static const Names simplified(Script::Simplified), traditional(Script::Traditional),
      hongKong(Script::Traditional, TraditionalStandard::HongKong), english(Script::English);
  const Names* all[] = {&simplified, &traditional, &hongKong, &english};
  return *all[pick % 4];
}

void Require(bool holds) {
  if (!holds) std::abort();
}

const sys_days FirstDay = ToDays({FirstCivilYear, 1, 1}).value();
const sys_days LastDay = ToDays({LastCivilYear, 12, 31}).value();

// The input as numbers. Once it is used up every number is 0.
class Numbers {
 public:
  Numbers(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return at_ >= size_; }

  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

  uint64_t Raw(int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= uint64_t{Byte()} << (8 * i);
    return value;
  }

  // An int: raw, at an edge, small, or in lo..hi.
  int32_t Int(int32_t lo, int32_t hi) {
    static constexpr int32_t Edges[] = {INT32_MIN, INT32_MIN + 1, -4714, -4713, -4712, -4711, -2, -1, 0, 1, 2, 3,
                                        11, 12, 13, 23, 24, 28, 29, 30, 31, 32, 59, 60, 1581, 1582, 1583, 9255,
                                        9256, 9998, 9999, 10000, 10001, INT32_MAX - 1, INT32_MAX};
    switch (Byte() % 4) {
      case 0: return static_cast<int32_t>(static_cast<uint32_t>(Raw(4)));
      case 1: return Edges[Byte() % std::size(Edges)];
      case 2: return static_cast<int8_t>(Byte());
      default: return static_cast<int32_t>(lo + static_cast<int64_t>(Raw(2)) % (int64_t{hi} - lo + 1));
    }
  }

  int32_t Year() { return Int(FirstCivilYear, LastCivilYear); }
  CivilDate Date() { return {Year(), Int(1, 12), Int(1, 31)}; }

  // A day count: raw, at an edge of the range or of the type, or a date's day and a few more.
  sys_days Day() {
    switch (Byte() % 4) {
      case 0: return sys_days{days{static_cast<int64_t>(Raw(8))}};
      case 1: {
        // The type's ends as they are, the calendar's give or take a day.
        const sys_days types[] = {sys_days{days::min()}, sys_days{days::max()}, sys_days{days{-(int64_t{1} << 40)}},
                                  sys_days{days{int64_t{1} << 40}}};
        const sys_days calendars[] = {FirstDay, LastDay, FirstGregorianDay, ToDays({INT32_MIN, 1, 1}).value(),
                                      ToDays({INT32_MAX, 12, 31}).value()};
        const uint8_t pick = Byte() % (std::size(types) + std::size(calendars));
        if (pick < std::size(types)) return types[pick];
        return calendars[pick - std::size(types)] + days{static_cast<int8_t>(Byte()) % 3};
      }
      default: return ToDays(Date()).value_or(FirstDay) + days{static_cast<int8_t>(Byte())};
    }
  }

  int64_t Long() {
    switch (Byte() % 3) {
      case 0: return static_cast<int64_t>(Raw(8));
      case 1: return Byte() % 2 ? INT64_MIN : INT64_MAX;
      default: return Int(INT32_MIN, INT32_MAX);
    }
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

bool InRange(sys_days day) { return day >= FirstDay && day <= LastDay; }

// A real date: its month has the day.
bool IsRealDate(const CivilDate& date) {
  return date.Year != 0 && date.Day >= 1 && date.Day <= DaysInCivilMonth(date.Year, date.Month);
}

bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

void CheckLunar(const LunarDate& lunar) {
  Require(lunar.Year != 0 && lunar.Month >= 1 && lunar.Month <= 12);
  Require(lunar.MonthDays == 29 || lunar.MonthDays == 30);
  Require(lunar.Day >= 1 && lunar.Day <= lunar.MonthDays);
}

void CheckYearOfTerms(const std::vector<SolarTermEvent>& terms, int32_t year) {
  Require(terms.size() >= 23 && terms.size() <= 25);
  for (std::size_t i = 0; i < terms.size(); ++i) {
    Require(terms[i].Time.Date().Year == year);
    if (i > 0) Require(terms[i - 1].Time < terms[i].Time);
  }
}

void DateOfCivil(Numbers& in, const LunarCalendar& calendar) {
  const CivilDate date = in.Date();
  const Result<LunarDate> lunar = calendar.DateOf(date);
  Require(lunar.ok() == date.ok());
  if (!lunar) {
    Require(lunar.error().Code == ErrorCode::InvalidDate || lunar.error().Code == ErrorCode::OutOfRange);
    Require(StartsWith(lunar.error().Message, IsoDateText(date)));
    return;
  }
  CheckLunar(*lunar);
  const Result<CivilDate> back = CivilDateOfLunar(calendar, *lunar);
  Require(back.ok() && *back == date);
}

void DateOfDay(Numbers& in, const LunarCalendar& calendar) {
  const sys_days day = in.Day();
  const Result<LunarDate> lunar = calendar.DateOf(day);
  Require(lunar.ok() == InRange(day));
  if (lunar) {
    CheckLunar(*lunar);
    return;
  }
  // Named by its date, or by its count where no int32_t year holds it; with its sign either way.
  const CivilDate date = CivilDateOf(day);
  const std::string& message = lunar.error().Message;
  if (ToDays(date).value() == day) {
    Require(StartsWith(message, IsoDateText(date)));
  } else {
    Require(StartsWith(message, "day " + std::to_string(day.time_since_epoch().count()) + " "));
  }
}

void LunarBack(Numbers& in, const LunarCalendar& calendar) {
  const LunarDate lunar{in.Int(FirstCivilYear - 1, LastCivilYear), in.Int(1, 12), in.Byte() % 2 == 1, in.Int(1, 30),
                        in.Int(29, 30)};
  const Result<CivilDate> civil = CivilDateOfLunar(calendar, lunar);
  if (!civil) {
    Require(!civil.error().Message.empty());
    return;
  }
  Require(civil->ok());
  const LunarDate back = calendar.DateOf(*civil).value();
  Require(back.Year == lunar.Year && back.Month == lunar.Month && back.Leap == lunar.Leap && back.Day == lunar.Day);
}

void YearTables(Numbers& in, const LunarCalendar& calendar) {
  const int32_t year = in.Year();
  switch (in.Byte() % 7) {
    case 0:
      if (const Result<SolsticeYear> solstice = SolsticeYearOf(calendar, year)) {
        Require(solstice->Months.size() == 12 || solstice->Months.size() == 13);
        Require(solstice->Terms.size() == 26);
      }
      break;
    case 1:
      if (const Result<std::vector<SolarTermEvent>> terms = SolarTermsOfYear(calendar, year)) {
        CheckYearOfTerms(*terms, year);
      } else {
        if (year == 0) {
          Require(terms.error().Code == ErrorCode::InvalidDate && terms.error().Message == "there is no year 0");
        } else {
          Require(terms.error().Code == ErrorCode::OutOfRange);
          Require(terms.error().Message == "year " + std::to_string(year) + " lies outside the years -4712 to 9999");
        }
      }
      break;
    case 2:
      if (const Result<std::vector<YearEvent>> events = EventsOfYear(calendar, year)) {
        for (const YearEvent& event : *events) Require(event.Date.Year == year);
      }
      break;
    case 3:
      if (const Result<std::vector<MoonPhaseEvent>> phases = MoonPhasesOfYear(calendar, year)) {
        Require(year == 1582 ? phases->size() == 48 : phases->size() >= 49 && phases->size() <= 50);
        for (const MoonPhaseEvent& phase : *phases) Require(phase.Time.Date().Year == year);
      }
      break;
    case 4:
      if (const Result<std::vector<AlmanacEvent>> events = AlmanacOfYear(calendar, year)) {
        for (const AlmanacEvent& event : *events) Require(event.Date.Year == year);
      }
      break;
    case 5:
      if (const Result<LunarYear> lunar = LunarYearOf(calendar, year)) {
        Require(lunar->Months.size() == (lunar->LeapMonth ? 13u : 12u) && lunar->NewYear == lunar->Months[0].NewMoon.Day());
      } else {
        Require(lunar.error().Code == (year == 0 ? ErrorCode::InvalidDate : ErrorCode::OutOfRange));
      }
      break;
    default:
      if (const Result<std::vector<PentadStart>> pentads = PentadsOfYear(calendar, year)) {
        Require(!pentads->empty() && pentads->front().Date == (CivilDate{year, 1, 1}));
      }
      break;
  }
}

void DayFacts(Numbers& in, const LunarCalendar& calendar) {
  const CivilDate date = in.Date();
  switch (in.Byte() % 4) {
    case 0: {
      const Result<std::vector<Festival>> festivals = FestivalsOfDay(calendar, date);
      Require(festivals.ok() == (date.ok() && date.Year >= 1));
      break;
    }
    case 1: {
      std::optional<TimeOfDay> time;
      if (in.Byte() % 2) time = TimeOfDay{in.Int(0, 23), in.Int(0, 59), in.Int(0, 59)};
      const auto boundary = static_cast<DayBoundary>(in.Int(0, 1));
      const Result<Pillars> pillars = FourPillars(calendar, date, time, boundary);
      if (pillars) Require(date.ok() && pillars->Year.Index >= 0 && pillars->Year.Index < 60);
      break;
    }
    case 2: {
      // Any instant: a search answers within the range or says OutOfRange, on either side.
      const sys_seconds at{std::chrono::seconds{in.Long()}};
      const Result<SolarTermEvent> next = NextSolarTerm(calendar, at), previous = PreviousSolarTerm(calendar, at);
      if (next) Require(next->Time.Utc() > at);
      if (previous) Require(previous->Time.Utc() <= at);
      if (const Result<MoonPhaseEvent> phase = NextMoonPhase(calendar, at)) Require(phase->Time.Utc() > at);
      if (const auto term = SolarTermOn(calendar, date)) Require(!*term || (*term)->Time.Date() == date);
      break;
    }
    default: {
      const Result<DayAlmanac> almanac = AlmanacOfDay(calendar, date);
      Require(almanac.ok() == date.ok());
      break;
    }
  }
}

void Anniversaries(Numbers& in, const LunarCalendar& calendar) {
  const int month = in.Int(1, 12), day = in.Int(1, 30);
  const bool leap = in.Byte() % 2 == 1;
  if (in.Byte() % 2) {
    if (const Result<Anniversary> found = AnniversaryInYear(calendar, in.Int(FirstCivilYear - 1, LastCivilYear), {month, leap, day})) {
      Require(found->Date.ok());
    } else {
      Require(!found.error().Message.empty());
    }
    return;
  }
  const CivilDate from = in.Date();
  const int count = std::min(in.Int(0, MaxAnniversaries), MaxAnniversaries);
  const Result<std::vector<Anniversary>> next = NextAnniversaries(calendar, {month, leap, day}, from, count);
  Require(next.has_value() == (LunarMonthDay{month, leap, day}.ok() && from.ok() && count > 0));
  if (!next) return;
  const std::vector<Anniversary>& found = *next;
  Require(found.size() <= static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < found.size(); ++i) {
    Require(found[i].Date.ok() && ToDays(found[i].Date).value() >= ToDays(from).value());
    if (i > 0) Require(ToDays(found[i - 1].Date).value() < ToDays(found[i].Date).value());
  }
}

void CivilDays(Numbers& in) {
  const CivilDate date = in.Date();
  const Result<sys_days> counted = ToDays(date);
  Require(counted.has_value() == (IsRealDate(date) && !(date.Year == 1582 && date.Month == 10 && date.Day > 4 && date.Day < 15)));
  if (counted) Require(CivilDateOf(*counted) == date);
  else Require(counted.error().Code == ErrorCode::InvalidDate && counted.error().Message == IsoDateText(date) + " does not exist");
  Require(!IsoDateText(date).empty());
  const sys_days any = in.Day();
  const CivilDate named = CivilDateOf(any);
  Require(IsRealDate(named));
  Require(GregorianOf(named).has_value());
  const int length = DaysInCivilMonth(in.Int(INT32_MIN, INT32_MAX), in.Int(1, 12));
  Require(length == 0 || (length >= 28 && length <= 31));
  const sys_days far{std::chrono::days{in.Long()}};
  Require(CycleOfDay(far).Index >= 0 && CycleOfDay(far).Index < 60);
  const CyclePlace place = CycleOf(in.Int(0, 9), in.Int(0, 11));
  Require(place.Index >= 0 && place.Index < 60);
  Require(CycleOfYear(in.Year()).Index < 60);
}

void GregorianDays(Numbers& in) {
  // Any fields std::chrono holds, valid or not.
  const std::chrono::year_month_day date{std::chrono::year{static_cast<int16_t>(in.Raw(2))},
                                         std::chrono::month{in.Byte()}, std::chrono::day{in.Byte()}};
  (void)GregorianFestivalsOf(date);
  const std::chrono::month_day monthDay{std::chrono::month{static_cast<unsigned>(in.Int(1, 12))},
                                        std::chrono::day{static_cast<unsigned>(in.Int(1, 31))}};
  const Result<StarSign> sign = StarSignOf(monthDay);
  Require(sign.has_value() == monthDay.ok());
  const LunarDate lunar{in.Year(), in.Int(1, 12), in.Byte() % 2 == 1, in.Int(1, 30), in.Int(29, 30)};
  (void)LunarFestivalOn(lunar);
  (void)LunarFestivalOf(lunar, LunarDate{lunar.Year, in.Int(1, 12), false, in.Int(1, 30), 30});
}

void HolidayDays(Numbers& in) {
  const HolidayCalendar& holidays = Holidays(in.Byte());
  switch (in.Byte() % 4) {
    case 0: {
      const CivilDate date = in.Date();
      const Result<DayStatus> status = holidays.StatusOf(date);
      Require(status.ok() == date.ok());
      break;
    }
    case 1: {
      const CivilDate from = in.Date(), to = in.Date();
      if (const Result<WorkdayCount> count = holidays.CountWorkdays(from, to)) Require(count->Workdays >= 0);
      break;
    }
    case 2: {
      const CivilDate from = in.Date();
      const int64_t n = in.Long() % (MaxWorkdays + 1);
      if (const Result<WorkdayStep> step = holidays.AddWorkdays(from, n)) Require(step->Date.ok());
      break;
    }
    default: (void)holidays.YearOf(in.Int(2000, 2030)); break;
  }
}

void Prepare(Numbers& in, const LunarCalendar& calendar) {
  std::vector<sys_days> days;
  for (std::size_t n = in.Byte() % (MaxPreparedDays + 1); n > 0; --n) days.push_back(in.Day());
  calendar.Prepare(days, 1 + in.Byte() % 2);
  if (!days.empty()) calendar.Prepare(days.front());
}

// Every name that takes a number or an identifier, out of range as well.
void NamesOfNumbers(Numbers& in) {
  const Names& names = NamesIn(in.Byte());
  const int32_t n = in.Int(0, 60);
  switch (in.Byte() % 21) {
    case 0: (void)names.Of(static_cast<SolarTerm>(n)); break;
    case 1: (void)names.Of(static_cast<Festival>(n)); break;
    case 2: (void)names.Of(static_cast<StarSign>(n)); break;
    case 3: (void)names.Of(static_cast<Holiday>(n)); break;
    case 4: (void)names.Of(HolidayItem{static_cast<Holiday>(n), static_cast<Holiday>(in.Int(0, 8))}); break;
    case 5: (void)names.Of(static_cast<DayKind>(n)); break;
    case 6: (void)names.Of(static_cast<MoonPhase>(n)); break;
    case 7: (void)names.Of(static_cast<NinePeriod>(n)); break;
    case 8: (void)names.Of(static_cast<DogPeriod>(n)); break;
    case 9: (void)names.Of(static_cast<PlumRain>(n)); break;
    case 10: (void)names.Of(static_cast<TraditionalDay>(n)); break;
    case 11: (void)names.Of(Pentad{static_cast<SolarTerm>(n), in.Int(1, 3)}); break;
    case 12: (void)names.Stem(n); break;
    case 13: (void)names.Branch(n); break;
    case 14: (void)names.Animal(n); break;
    case 15: (void)names.LunarMonth(n, in.Byte() % 2 == 1); break;
    case 16: (void)names.LunarDay(n); break;
    case 17: (void)names.GregorianMonth(std::chrono::month(static_cast<unsigned>(n))); break;
    case 18: (void)names.Weekday(std::chrono::weekday(static_cast<unsigned>(n))); break;
    case 19: (void)names.Of(static_cast<Region>(n)); break;
    default: {
      (void)names.Cycle(CyclePlace{n});
      (void)names.CyclicYear(in.Year());
      (void)names.ZodiacYear(in.Year());
      (void)names.LunarMonthStem(in.Int(1, 12));
      const LunarDate lunar{in.Year(), in.Int(1, 12), in.Byte() % 2 == 1, in.Int(1, 30), 30};
      (void)names.MonthDayText(lunar.MonthDay());
      (void)names.LunarDateText(lunar);
      break;
    }
  }
}

void Call(Numbers& in) {
  const uint8_t what = in.Byte();
  const LunarCalendar& calendar = Calendar(what >= 0xe0);
  switch (what % 11) {
    case 0: DateOfCivil(in, calendar); break;
    case 1: DateOfDay(in, calendar); break;
    case 2: LunarBack(in, calendar); break;
    case 3: YearTables(in, calendar); break;
    case 4: DayFacts(in, calendar); break;
    case 5: Anniversaries(in, calendar); break;
    case 6: CivilDays(in); break;
    case 7: GregorianDays(in); break;
    case 8: HolidayDays(in); break;
    case 9: Prepare(in, calendar); break;
    default: NamesOfNumbers(in); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Numbers in(data, size);
  for (int calls = 0; calls < MaxCallsPerInput && !in.empty(); ++calls) {
    try {
      Call(in);
    } catch (const Failure& failure) {
      Require(failure.what()[0] != '\0');
    }
  }
  return 0;
}
