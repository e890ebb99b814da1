// nongli._nongli: the library's calendar for Python, over its public API alone. The columns are
// day counts since 1970-01-01 (numpy's datetime64[D], the library's sys_days); the package
// nongli (__init__.py) turns dates, Series and strings into them and the results into records.
// One LunarCalendar and one HolidayCalendar per region serve every call of the process: both are
// safe to share between threads, and what they compute is kept for the next call.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <nongli/nongli.h>

namespace py = pybind11;
using namespace nongli;

namespace {

static_assert(sizeof(sys_days) == sizeof(int64_t), "a column of int64 day counts is read as sys_days");

const LunarCalendar& Calendar() {
  static const LunarCalendar calendar;
  return calendar;
}

const HolidayCalendar& Holidays(Region region) {
  static const HolidayCalendar calendars[] = {HolidayCalendar(Region::MainlandChina), HolidayCalendar(Region::Taiwan),
                                              HolidayCalendar(Region::HongKong), HolidayCalendar(Region::Macao)};
  return calendars[static_cast<int>(region)];
}

Region RegionOf(const std::string& id) {
  for (Region region : Regions) {
    if (id == IdOf(region)) return region;
  }
  throw py::value_error("no region '" + id + "': cn, tw, hk or mo");
}

const Names& NamesIn(const std::string& script) {
  static const Names simplified(Script::Simplified), traditional(Script::Traditional), english(Script::English);
  if (script == "zh-Hans") return simplified;
  if (script == "zh-Hant") return traditional;
  if (script == "en") return english;
  throw py::value_error("no script '" + script + "': zh-Hans, zh-Hant or en");
}

const char* CodeName(ErrorCode code) {
  static const char* const names[] = {"InvalidDate",     "OutOfRange",     "InvalidMonth",  "InvalidDay",
                                      "NoSuchLeapMonth", "DayBeyondMonth", "InvalidTime",   "NoArrangement",
                                      "BadHolidayFile",  "InvalidText"};
  const auto i = static_cast<std::size_t>(code);
  return i < std::size(names) ? names[i] : "";
}

// The days the calendar answers for, as counts.
const int64_t FirstDay = ToDays({FirstCivilYear, 1, 1}).value().time_since_epoch().count();
const int64_t LastDay = ToDays({LastCivilYear, 12, 31}).value().time_since_epoch().count();
bool InRange(int64_t day) { return day >= FirstDay && day <= LastDay; }
sys_days Day(int64_t count) { return sys_days{std::chrono::days{count}}; }

using DayColumn = py::array_t<int64_t, py::array::c_style | py::array::forcecast>;

std::span<const int64_t> Counts(const DayColumn& days) {
  return {days.data(), static_cast<std::size_t>(days.size())};
}

// Runs f(first, last) over [0, n) on `threads` threads (the caller's included) without the GIL.
template <class F>
void Split(std::size_t n, unsigned threads, F f) {
  py::gil_scoped_release release;
  threads = std::max(1u, threads);
  if (threads == 1 || n < 4096) {
    f(std::size_t{0}, n);
    return;
  }
  const std::size_t chunk = (n + threads - 1) / threads;
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < threads; ++t) {
    const std::size_t first = t * chunk, last = std::min(n, first + chunk);
    if (first < last) helpers.emplace_back(f, first, last);
  }
  f(std::size_t{0}, std::min(n, chunk));
  for (auto& helper : helpers) helper.join();
}

// The lunar months every year of the column needs, computed first on the threads asked for.
// A column of millions of days touches a few hundred years: the calendar is given the first
// and last day of each span of 300 days the column touches, as no lunar year is shorter, so
// that every lunar year a day lies in is the year of one of them. Called without the GIL.
std::vector<sys_days> SpanEnds(std::span<const int64_t> days) {
  constexpr int64_t Span = 300;
  std::vector<bool> touched(static_cast<std::size_t>((LastDay - FirstDay) / Span + 1));
  for (int64_t day : days) {
    if (InRange(day)) touched[static_cast<std::size_t>((day - FirstDay) / Span)] = true;
  }
  std::vector<sys_days> ends;
  for (std::size_t i = 0; i < touched.size(); ++i) {
    if (!touched[i]) continue;
    const int64_t first = FirstDay + static_cast<int64_t>(i) * Span;
    ends.push_back(Day(first));
    ends.push_back(Day(std::min(LastDay, first + Span - 1)));
  }
  return ends;
}

// The lunar months every year of the column needs, computed first on the threads asked for.
void Prepare(std::span<const int64_t> days, unsigned threads) {
  py::gil_scoped_release release;
  Calendar().Prepare(SpanEnds(days), std::max(1u, threads));
}

// The record LUNAR_DTYPE of __init__.py: year int32, month int8, leap bool, day int8, month_days int8.
struct LunarRecord {
  int32_t year;
  int8_t month;
  bool leap;
  int8_t day;
  int8_t month_days;
};
static_assert(sizeof(LunarRecord) == 8);

// A lunar month of the column's years: its first day, and its record but for the day.
struct MonthRow {
  int64_t First;
  LunarRecord Month;
};

// The months of the lunar years the column's days lie in, in time order, from the calendar's
// years (LunarYearOf): the column is then read by a binary search in a table of its own, which
// the threads share without taking the calendar's lock for each day.
std::vector<MonthRow> MonthTable(std::span<const int64_t> days, unsigned threads) {
  py::gil_scoped_release release;
  const LunarCalendar& calendar = Calendar();
  const std::vector<sys_days> ends = SpanEnds(days);
  calendar.Prepare(ends, std::max(1u, threads));
  std::vector<int32_t> years;
  for (sys_days day : ends) {
    if (auto lunar = calendar.DateOf(day)) years.push_back(lunar->Year);
  }
  years.erase(std::unique(years.begin(), years.end()), years.end());  // in order already
  std::vector<MonthRow> table;
  for (int32_t year : years) {
    auto lunarYear = LunarYearOf(calendar, year);
    if (!lunarYear) continue;
    for (const LunarMonthInfo& month : lunarYear->Months) {
      table.push_back({month.NewMoon.Day().time_since_epoch().count(),
                       {year, static_cast<int8_t>(month.Number), month.Leap, 0, static_cast<int8_t>(month.Days)}});
    }
  }
  return table;
}

void FillLunar(const DayColumn& days, py::buffer out, unsigned threads) {
  py::buffer_info info = out.request(true);
  if (info.itemsize != sizeof(LunarRecord) || info.size != days.size()) throw py::value_error("bad output record array");
  auto* records = static_cast<LunarRecord*>(info.ptr);
  const auto counts = Counts(days);
  const std::vector<MonthRow> table = MonthTable(counts, threads);
  // For each run of 16 days from the table's first, the last month that begins by its first day:
  // a day's month is that one or the next, as every month is longer.
  constexpr int64_t Run = 16;
  const int64_t base = table.empty() ? 0 : table.front().First;
  std::vector<uint32_t> runs;
  if (!table.empty()) {
    const int64_t end = table.back().First + table.back().Month.month_days;
    runs.resize(static_cast<std::size_t>((end - base) / Run + 1));
    uint32_t j = 0;
    for (std::size_t k = 0; k < runs.size(); ++k) {
      while (j + 1 < table.size() && table[j + 1].First <= base + static_cast<int64_t>(k) * Run) ++j;
      runs[k] = j;
    }
  }
  Split(counts.size(), threads, [&](std::size_t first, std::size_t last) {
    // The month of the last day looked up: runs of days in a column mostly lie in one.
    LunarRecord month{0, 0, false, 0, 0};
    int64_t monthFirst = 1, monthLast = 0;
    for (std::size_t i = first; i < last; ++i) {
      const int64_t day = counts[i];
      if (day < monthFirst || day > monthLast) {
        month = {0, 0, false, 0, 0};  // the sentinel of a NaT or a day out of range: year 0
        monthFirst = 1;
        monthLast = 0;
        const int64_t run = (day - base) / Run;
        if (InRange(day) && day >= base && run < static_cast<int64_t>(runs.size())) {
          std::size_t j = runs[static_cast<std::size_t>(run)];
          if (j + 1 < table.size() && table[j + 1].First <= day) ++j;
          if (day >= table[j].First && day < table[j].First + table[j].Month.month_days) {
            month = table[j].Month;
            monthFirst = table[j].First;
            monthLast = monthFirst + month.month_days - 1;
          }
        }
      }
      month.day = month.year == 0 ? int8_t{0} : static_cast<int8_t>(day - monthFirst + 1);
      records[i] = month;
    }
  });
}

// The same days through the plain C++ loop a program of the library would write, for the
// benchmark: its seconds.
double CxxLoopSeconds(const DayColumn& days) {
  const auto counts = Counts(days);
  std::vector<sys_days> input(counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i) input[i] = Day(counts[i]);
  std::vector<LunarDate> output(input.size());
  py::gil_scoped_release release;
  const LunarCalendar& calendar = Calendar();
  calendar.Prepare(input, 1);
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < input.size(); ++i) output[i] = calendar.DateOf(input[i]).value_or(LunarDate{});
  const auto stop = std::chrono::steady_clock::now();
  volatile int32_t sink = output.empty() ? 0 : output.back().Year;
  (void)sink;
  return std::chrono::duration<double>(stop - start).count();
}

// The day count of the lunar new year (正月初一) of a lunar year, if the range holds it.
std::optional<int64_t> NewYearOf(int32_t year) {
  if (year == 0 || year < FirstLunarYear || year > LastLunarYear) return std::nullopt;
  auto civil = CivilDateOfLunar(Calendar(), LunarDate{year, 1, false, 1, 29});
  if (!civil) return std::nullopt;
  return ToDays(*civil)->time_since_epoch().count();
}

// Days since the last 春节 and until the next (0 on it); NaN where a day or its 春节 is out of range.
std::tuple<py::array_t<double>, py::array_t<double>> SpringFestival(const DayColumn& days, unsigned threads) {
  const auto counts = Counts(days);
  py::array_t<double> since(counts.size()), until(counts.size());
  double* s = since.mutable_data();
  double* u = until.mutable_data();
  Prepare(counts, threads);
  Split(counts.size(), threads, [&](std::size_t first, std::size_t last) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    int32_t year = 0;  // the lunar year of the last day looked at, and its new years
    std::optional<int64_t> thisNewYear, nextNewYear;
    for (std::size_t i = first; i < last; ++i) {
      s[i] = u[i] = nan;
      if (!InRange(counts[i])) continue;
      auto lunar = Calendar().DateOf(Day(counts[i]));
      if (!lunar) continue;
      if (lunar->Year != year) {
        year = lunar->Year;
        thisNewYear = NewYearOf(year);
        nextNewYear = NewYearOf(year == -1 ? 1 : year + 1);
      }
      if (thisNewYear) s[i] = static_cast<double>(counts[i] - *thisNewYear);
      if (counts[i] == thisNewYear) u[i] = 0;
      else if (nextNewYear) u[i] = static_cast<double>(*nextNewYear - counts[i]);
    }
  });
  return {since, until};
}

// The solar term on each day: its value 0..23, -1 for none, -2 for a day out of range.
// The solar terms of a civil year by their UTC+8 days, led by the last term of the year before,
// so that every day of the year has the term it falls in; empty outside the range.
std::vector<std::pair<int64_t, int8_t>> TermDaysAround(int32_t year) {
  std::vector<std::pair<int64_t, int8_t>> terms;
  const auto add = [&terms](const SolarTermEvent& event) {
    terms.emplace_back(event.Time.Day().time_since_epoch().count(), static_cast<int8_t>(event.Term));
  };
  const int32_t before = year == 1 ? -1 : year - 1;
  if (auto list = SolarTermsOfYear(Calendar(), before); list && !list->empty()) add(list->back());
  if (auto list = SolarTermsOfYear(Calendar(), year)) {
    for (const SolarTermEvent& event : *list) add(event);
  }
  return terms;
}

// For each day, the term on it (-1 none) and the term it falls in, the last on or before it
// (-1 before the first term of the range); -2 for both where the day is out of range. The
// terms are read a civil year at a time, as SolarTermsOfYear lists them (SolarTermOn finds the
// same terms with one search a day).
py::tuple SolarTermCodes(const DayColumn& days, unsigned threads) {
  const auto counts = Counts(days);
  py::array_t<int8_t> on(counts.size()), in(counts.size());
  int8_t* onOut = on.mutable_data();
  int8_t* inOut = in.mutable_data();
  Split(counts.size(), threads, [&](std::size_t first, std::size_t last) {
    int32_t year = 0;
    std::vector<std::pair<int64_t, int8_t>> terms;
    for (std::size_t i = first; i < last; ++i) {
      onOut[i] = inOut[i] = -2;
      if (!InRange(counts[i])) continue;
      const int32_t dayYear = CivilDateOf(Day(counts[i])).Year;
      if (dayYear != year) {
        year = dayYear;
        terms = TermDaysAround(year);
      }
      onOut[i] = inOut[i] = -1;
      for (const auto& [termDay, term] : terms) {
        if (termDay > counts[i]) break;
        inOut[i] = term;
        if (termDay == counts[i]) onOut[i] = term;
      }
    }
  });
  return py::make_tuple(on, in);
}

// For each day, the identifiers of its festivals joined by "+" in the library's order (the
// lunar one first), "" for none and for a day outside the years 1..9999 FestivalsOfDay takes.
py::list FestivalIds(const DayColumn& days) {
  const auto counts = Counts(days);
  std::vector<std::string> ids(counts.size());
  {
    py::gil_scoped_release release;
    for (std::size_t i = 0; i < counts.size(); ++i) {
      if (!InRange(counts[i])) continue;
      const Result<std::vector<Festival>> festivals = FestivalsOfDay(Calendar(), CivilDateOf(Day(counts[i])));
      if (!festivals) continue;
      for (const Festival festival : *festivals) {
        if (!ids[i].empty()) ids[i] += '+';
        ids[i] += IdOf(festival);
      }
    }
  }
  py::list out(counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i) out[i] = py::str(ids[i]);
  return out;
}

// The record STATUS_DTYPE of __init__.py: workday bool, kind int8 (-1 out of range), holiday
// and holiday2 int8 (-1 none), known bool.
struct StatusRecord {
  bool workday;
  int8_t kind;
  int8_t holiday;
  int8_t holiday2;
  bool known;
};
static_assert(sizeof(StatusRecord) == 5);

void FillStatus(const DayColumn& days, const std::string& regionId, py::buffer out, unsigned threads) {
  const HolidayCalendar& holidays = Holidays(RegionOf(regionId));
  py::buffer_info info = out.request(true);
  if (info.itemsize != sizeof(StatusRecord) || info.size != days.size()) throw py::value_error("bad output record array");
  auto* records = static_cast<StatusRecord*>(info.ptr);
  const auto counts = Counts(days);
  Split(counts.size(), threads, [&](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
      StatusRecord record{false, -1, -1, -1, false};
      if (InRange(counts[i])) {
        if (auto status = holidays.StatusOf(CivilDateOf(Day(counts[i])))) {
          record = {status->Workday, static_cast<int8_t>(status->Kind), -1, -1, status->Known};
          if (status->Item) {
            record.holiday = static_cast<int8_t>(status->Item->First);
            if (status->Item->Second) record.holiday2 = static_cast<int8_t>(*status->Item->Second);
          }
        }
      }
      records[i] = record;
    }
  });
}

// Scalars, as the C++ API answers them; errors throw Failure, which Python sees as nongli.Error.
int64_t DaysOfCivil(int32_t year, int32_t month, int32_t day) {
  return ToDays({year, month, day}).value().time_since_epoch().count();
}

std::tuple<int32_t, int32_t, int32_t> CivilOfDays(int64_t days) {
  const CivilDate date = CivilDateOf(Day(days));
  return {date.Year, date.Month, date.Day};
}

std::tuple<int32_t, int, bool, int, int, int> LunarOfDays(int64_t days) {
  if (!InRange(days)) ToDays(CivilDateOf(Day(days))).value();  // names the day in the error
  const LunarDate lunar = Calendar().DateOf(Day(days)).value();
  return {lunar.Year, lunar.Month, lunar.Leap, lunar.Day, lunar.MonthDays, CycleOfYear(lunar.Year).Index};
}

int64_t DaysOfLunar(int32_t year, int month, int day, bool leap) {
  const CivilDate civil = CivilDateOfLunar(Calendar(), LunarDate{year, month, leap, day, 29}).value();
  return ToDays(civil)->time_since_epoch().count();
}

// The names of a lunar date in a script: month, day, cyclic year, zodiac year, the whole date.
std::tuple<std::string, std::string, std::string, std::string, std::string> LunarNames(int32_t year, int month,
                                                                                      bool leap, int day,
                                                                                      int monthDays,
                                                                                      const std::string& script) {
  const Names& names = NamesIn(script);
  const LunarDate date{year, month, leap, day, monthDays};
  return {names.LunarMonth(month, leap).value(), names.LunarDay(day).value(), names.CyclicYear(year),
          names.ZodiacYear(year), names.LunarDateText(date)};
}

// The solar term on a day, if any: its value and its moment (UTC+8) as ISO text.
std::optional<std::tuple<int, std::string>> SolarTermOfDays(int64_t days) {
  if (!InRange(days)) ToDays(CivilDateOf(Day(days))).value();
  auto term = SolarTermOn(Calendar(), CivilDateOf(Day(days))).value();
  if (!term) return std::nullopt;
  const TimeOfDay t = term->Time.Time();
  char text[64];
  std::snprintf(text, sizeof text, "%s %02d:%02d:%02d", IsoDateText(term->Time.Date()).c_str(), t.Hour, t.Minute,
                t.Second);
  return std::tuple<int, std::string>{static_cast<int>(term->Term), text};
}

std::string TermName(int term, const std::string& script) { return NamesIn(script).Of(static_cast<SolarTerm>(term)); }
std::string HolidayName(int holiday, const std::string& script) {
  return NamesIn(script).Of(static_cast<Holiday>(holiday));
}

std::vector<std::string> Ids(int count, const char* (*id)(int)) {
  std::vector<std::string> ids;
  for (int i = 0; i < count; ++i) ids.emplace_back(id(i));
  return ids;
}

}  // namespace

PYBIND11_MODULE(_nongli, m) {
  m.doc() = "The engine of nongli (libnongli) for the package nongli; use nongli, not this module.";
  static py::exception<Failure> error(m, "Error", PyExc_ValueError);
  py::register_exception_translator([](std::exception_ptr thrown) {
    try {
      if (thrown) std::rethrow_exception(thrown);
    } catch (const Failure& failure) {
      py::object value = py::reinterpret_borrow<py::object>(error.ptr())(failure.error().Message);
      value.attr("code") = CodeName(failure.error().Code);
      PyErr_SetObject(error.ptr(), value.ptr());
    }
  });
  m.attr("FIRST_DAY") = FirstDay;
  m.attr("LAST_DAY") = LastDay;
  m.attr("TERM_IDS") = Ids(24, [](int i) { return IdOf(static_cast<SolarTerm>(i)); });
  m.attr("KIND_IDS") = Ids(4, [](int i) { return IdOf(static_cast<DayKind>(i)); });
  m.attr("HOLIDAY_IDS") = Ids(34, [](int i) { return IdOf(static_cast<Holiday>(i)); });
  m.def("fill_lunar", &FillLunar);
  m.def("cxx_loop_seconds", &CxxLoopSeconds);
  m.def("spring_festival", &SpringFestival);
  m.def("solar_term_codes", &SolarTermCodes);
  m.def("festival_ids", &FestivalIds);
  m.def("fill_status", &FillStatus);
  m.def("days_of_civil", &DaysOfCivil);
  m.def("civil_of_days", &CivilOfDays);
  m.def("lunar_of_days", &LunarOfDays);
  m.def("days_of_lunar", &DaysOfLunar);
  m.def("lunar_names", &LunarNames);
  m.def("solar_term_of_days", &SolarTermOfDays);
  m.def("term_name", &TermName);
  m.def("holiday_name", &HolidayName);
}
