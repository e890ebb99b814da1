// The almanac: moon phases against the published times of 2024-2025 and against the calendar's
// own month starts, and every period and day by its rule over a sweep of years.
#include <nongli/almanac.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nongli/calendar.h>
#include <nongli/cycle.h>
#include <nongli/names.h>
#include <nongli/solar_terms.h>

namespace nongli {
namespace {

using std::chrono::days;
using std::chrono::local_days;
using std::chrono::seconds;

struct PublishedPhase {
  MoonPhase Phase;
  std::chrono::local_seconds Time;  // UTC+8
};

MoonPhase PhaseNamed(const std::string& name) {
  if (name == "newMoon") return MoonPhase::NewMoon;
  if (name == "firstQuarter") return MoonPhase::FirstQuarter;
  if (name == "fullMoon") return MoonPhase::FullMoon;
  if (name == "lastQuarter") return MoonPhase::LastQuarter;
  ADD_FAILURE() << "unknown phase " << name;
  return MoonPhase::NewMoon;
}

// The table's UT minutes, moved to UTC+8.
std::vector<PublishedPhase> PublishedPhases() {
  std::ifstream in(std::string(NONGLI_ASTRO_DATA_DIR) + "/moon_phases_2024_2025.txt");
  EXPECT_TRUE(in);
  std::vector<PublishedPhase> phases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, time;
    fields >> name >> time;  // 2024-01-04T03:30Z
    const CivilDate date{std::stoi(time.substr(0, 4)), std::stoi(time.substr(5, 2)), std::stoi(time.substr(8, 2))};
    const auto ut = local_days{ToDays(date).value().time_since_epoch()} + std::chrono::hours{std::stoi(time.substr(11, 2))} +
                    std::chrono::minutes{std::stoi(time.substr(14, 2))};
    phases.push_back({PhaseNamed(name), ut + std::chrono::hours{8}});
  }
  return phases;
}

TEST(MoonPhases, WithinTwoMinutesOfThePublishedTimes) {
  LunarCalendar calendar;
  std::vector<MoonPhaseEvent> computed;
  for (const int year : {2024, 2025}) {
    for (const MoonPhaseEvent& phase : MoonPhasesOfYear(calendar, year).value()) computed.push_back(phase);
  }
  const std::vector<PublishedPhase> published = PublishedPhases();
  ASSERT_EQ(computed.size(), published.size());
  for (std::size_t i = 0; i < published.size(); ++i) {
    EXPECT_EQ(computed[i].Phase, published[i].Phase) << i;
    const auto off = computed[i].Time.Local() - published[i].Time;
    EXPECT_LE(std::abs(off.count()), 120) << "phase " << i << " off by " << off.count() << " s";
  }
}

// The new moons are the calendar's month starts, the four phases follow in turn, and each lies
// in its year; from the first years of the range to the last.
TEST(MoonPhases, NewMoonsAreTheMonthStartsAndThePhasesAlternate) {
  LunarCalendar calendar;
  for (const int year : {-4712, -1000, -1, 1, 1582, 1899, 1900, 1984, 2033, 2100, 5000, 9999}) {
    std::set<std::chrono::local_seconds> starts;
    // The solstice years whose months reach into the year: its own and the next two (no year 0).
    const auto after = [](int y, int n) { return y < 0 && y + n >= 0 ? y + n + 1 : y + n; };
    for (const int solstice : {year, after(year, 1), after(year, 2)}) {
      if (solstice > LastCivilYear + 1) continue;
      const SolsticeYear months = SolsticeYearOf(calendar, solstice).value();
      for (const LunarMonthInfo& month : months.Months) starts.insert(month.NewMoon.Local());
    }
    const std::vector<MoonPhaseEvent> phases = MoonPhasesOfYear(calendar, year).value();
    // 49 or 50, as almanac.h states; 48 in 1582, ten days short.
    if (year == 1582) {
      EXPECT_EQ(phases.size(), 48u);
    } else {
      EXPECT_TRUE(phases.size() == 49 || phases.size() == 50) << year << ": " << phases.size();
    }
    for (std::size_t i = 0; i < phases.size(); ++i) {
      EXPECT_EQ(phases[i].Time.Date().Year, year);
      if (phases[i].Phase == MoonPhase::NewMoon) {
        EXPECT_TRUE(starts.count(phases[i].Time.Local())) << year << " phase " << i;
      }
      if (i == 0) continue;
      EXPECT_EQ(static_cast<int>(phases[i].Phase), (static_cast<int>(phases[i - 1].Phase) + 1) % 4) << year << " " << i;
      const auto gap = std::chrono::duration_cast<std::chrono::hours>(phases[i].Time.Utc() - phases[i - 1].Time.Utc());
      EXPECT_GE(gap.count(), 6 * 24) << year << " " << i;
      EXPECT_LE(gap.count(), 9 * 24) << year << " " << i;
    }
  }
  EXPECT_EQ(MoonPhasesOfYear(calendar, 10000).error().Code, ErrorCode::OutOfRange);
  EXPECT_EQ(MoonPhasesOfYear(calendar, 0).error().Code, ErrorCode::InvalidDate);  // no year 0
}

// A day's phase is the last one on or before it.
TEST(MoonPhases, DayCountsFromTheLastPhase) {
  LunarCalendar calendar;
  const std::vector<MoonPhaseEvent> phases = MoonPhasesOfYear(calendar, 2024).value();
  for (std::size_t i = 1; i + 1 < phases.size(); ++i) {
    const sys_days on = phases[i].Time.Day(), next = phases[i + 1].Time.Day();
    for (sys_days day = on; day < next; day += days{1}) {
      const DayAlmanac almanac = AlmanacOfDay(calendar, CivilDateOf(day)).value();
      EXPECT_EQ(almanac.Moon.Phase.Phase, phases[i].Phase);
      EXPECT_EQ(almanac.Moon.Phase.Time, phases[i].Time);
      EXPECT_EQ(almanac.Moon.Day, (day - on).count() + 1);
    }
  }
}

int StemOf(sys_days day) { return CycleOfDay(day).Stem(); }
int BranchOf(sys_days day) { return CycleOfDay(day).Branch(); }

struct Terms {
  std::vector<SolarTermEvent> List;
  sys_days Day(SolarTerm term) const {
    for (const SolarTermEvent& event : List) {
      if (event.Term == term) return event.Time.Day();
    }
    ADD_FAILURE() << "no term";
    return {};
  }
};

// Every day of a sweep of years against the rules: 数九 from 冬至, the 伏 on 庚 days, 入梅 on a
// 丙 day and 出梅 on a 未 day (each from its term's own day), the pentads from the terms, the
// traditional days.
TEST(Almanac, EveryDayByItsRules) {
  LunarCalendar calendar;
  for (const int year : {-500, 1, 1600, 1949, 2023, 2024, 2025, 2026, 2100, 9998}) {
    const Terms terms{SolarTermsOfYear(calendar, year).value()};
    const Terms before{SolarTermsOfYear(calendar, year == 1 ? -1 : year - 1).value()};
    const sys_days winter = before.Day(SolarTerm::DongZhi);
    const sys_days summer = terms.Day(SolarTerm::XiaZhi), autumn = terms.Day(SolarTerm::LiQiu);
    const sys_days firstFu = summer + days{((6 - StemOf(summer)) % 10 + 10) % 10 + 20};
    const sys_days lastFu = autumn + days{((6 - StemOf(autumn)) % 10 + 10) % 10};
    // 入梅 and 出梅 from the term's own day on.
    const sys_days grain = terms.Day(SolarTerm::MangZhong), slightHeat = terms.Day(SolarTerm::XiaoShu);
    const sys_days plumStart = grain + days{((2 - StemOf(grain)) % 10 + 10) % 10};
    const sys_days plumEnd = slightHeat + days{((7 - BranchOf(slightHeat)) % 12 + 12) % 12};
    EXPECT_TRUE((lastFu - firstFu).count() == 20 || (lastFu - firstFu).count() == 30) << year;

    std::vector<AlmanacEvent> expected;
    const sys_days first = ToDays({year, 1, 1}).value(), last = ToDays({year, 12, 31}).value();
    for (sys_days day = first; day <= last; day += days{1}) {
      SCOPED_TRACE(IsoDateText(CivilDateOf(day)));
      const DayAlmanac almanac = AlmanacOfDay(calendar, CivilDateOf(day)).value();
      const auto sinceWinter = (day - winter).count();
      if (sinceWinter >= 0 && sinceWinter < 81) {
        ASSERT_TRUE(almanac.Nine);
        EXPECT_EQ(static_cast<int>(almanac.Nine->Name), sinceWinter / 9);
        EXPECT_EQ(almanac.Nine->Day, sinceWinter % 9 + 1);
      } else if (day < ToDays({year, 12, 1}).value()) {
        EXPECT_FALSE(almanac.Nine);
      }
      if (day >= firstFu && day < lastFu + days{10}) {
        ASSERT_TRUE(almanac.Dog);
        const auto since = (day - firstFu).count();
        const DogPeriod period = day >= lastFu ? DogPeriod::Last : since >= 10 ? DogPeriod::Middle : DogPeriod::First;
        EXPECT_EQ(almanac.Dog->Name, period);
        const sys_days start = period == DogPeriod::Last ? lastFu : firstFu + days{period == DogPeriod::Middle ? 10 : 0};
        EXPECT_EQ(almanac.Dog->Day, (day - start).count() + 1);
      } else {
        EXPECT_FALSE(almanac.Dog);
      }
      if (day == plumStart) {
        EXPECT_EQ(almanac.Plum, PlumRain::Start);
      } else if (day == plumEnd) {
        EXPECT_EQ(almanac.Plum, PlumRain::End);
      } else if (day > plumStart && day < plumEnd) {
        EXPECT_EQ(almanac.Plum, PlumRain::Season);
      } else {
        EXPECT_FALSE(almanac.Plum);
      }
      // The pentad: the last term on or before the day, five days a pentad.
      const SolarTermEvent* term = nullptr;
      for (const Terms* list : {&before, &terms}) {
        for (const SolarTermEvent& event : list->List) {
          if (event.Time.Day() <= day) term = &event;
        }
      }
      if (term && (day - term->Time.Day()).count() < 16) {
        EXPECT_EQ(almanac.Phenology.Term, term->Term);
        EXPECT_EQ(almanac.Phenology.Number, std::min<int>(3, static_cast<int>((day - term->Time.Day()).count() / 5 + 1)));
      }
      // The traditional days.
      std::vector<TraditionalDay> traditional;
      const LunarDate lunar = calendar.DateOf(day).value();
      const auto on = [&](int month, int d) { return !lunar.Leap && lunar.Month == month && lunar.Day == d; };
      if (on(2, 2)) traditional.push_back(TraditionalDay::Longtaitou);
      if (on(3, 3)) traditional.push_back(TraditionalDay::Shangsi);
      if (day + days{1} == terms.Day(SolarTerm::QingMing)) traditional.push_back(TraditionalDay::ColdFood);
      if (on(7, 15)) traditional.push_back(TraditionalDay::Zhongyuan);
      if (on(10, 1)) traditional.push_back(TraditionalDay::Hanyi);
      if (on(10, 15)) traditional.push_back(TraditionalDay::Xiayuan);
      for (const auto& [termName, name] : {std::pair{SolarTerm::LiChun, TraditionalDay::Chunshe},
                                           std::pair{SolarTerm::LiQiu, TraditionalDay::Qiushe}}) {
        const sys_days from = terms.Day(termName);
        if (day == from + days{((4 - StemOf(from)) % 10 + 10) % 10 + 40}) traditional.push_back(name);
      }
      EXPECT_EQ(almanac.Traditional, traditional);
      for (const TraditionalDay name : traditional) {
        expected.push_back({CivilDateOf(day), name});
      }
    }
    // The year's list holds each traditional day on its date.
    std::vector<AlmanacEvent> listed = AlmanacOfYear(calendar, year).value();
    std::erase_if(listed, [](const AlmanacEvent& event) { return !std::holds_alternative<TraditionalDay>(event.What); });
    ASSERT_EQ(listed.size(), expected.size()) << year;
    for (std::size_t i = 0; i < listed.size(); ++i) {
      EXPECT_EQ(listed[i].Date, expected[i].Date);
      EXPECT_EQ(listed[i].What, expected[i].What);
    }
  }
}

// 入梅 and 出梅 on the published days, among them 2006, whose 芒种 is itself a 丙 day, and 2024,
// whose 小暑 is itself a 未 day; the day's 干支 as published, and the year's list the same.
TEST(Almanac, PlumRainOnThePublishedDays) {
  std::ifstream in(NONGLI_TEST_DATA_DIR "/plum_rain.txt");
  ASSERT_TRUE(in);
  LunarCalendar calendar;
  const Names names;
  int checked = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int year;
    std::string start, startCycle, end, endCycle;
    fields >> year >> start >> startCycle >> end >> endCycle;
    ASSERT_TRUE(fields) << "unreadable line: " << line;
    const auto dayOf = [year](const std::string& monthDay) {
      return CivilDate{year, std::stoi(monthDay.substr(0, 2)), std::stoi(monthDay.substr(3, 2))};
    };
    const CivilDate first = dayOf(start), last = dayOf(end);
    EXPECT_EQ(names.Cycle(CycleOfDay(ToDays(first).value())), startCycle) << line;
    EXPECT_EQ(names.Cycle(CycleOfDay(ToDays(last).value())), endCycle) << line;
    EXPECT_EQ(AlmanacOfDay(calendar, first).value().Plum, PlumRain::Start) << line;
    EXPECT_EQ(AlmanacOfDay(calendar, last).value().Plum, PlumRain::End) << line;
    EXPECT_FALSE(AlmanacOfDay(calendar, CivilDateOf(ToDays(first).value() - days{1})).value().Plum) << line;
    EXPECT_FALSE(AlmanacOfDay(calendar, CivilDateOf(ToDays(last).value() + days{1})).value().Plum) << line;
    std::vector<CivilDate> listed;
    for (const AlmanacEvent& event : AlmanacOfYear(calendar, year).value()) {
      if (std::holds_alternative<PlumRain>(event.What)) listed.push_back(event.Date);
    }
    EXPECT_EQ(listed, (std::vector<CivilDate>{first, last})) << line;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// A year's list: nine starts of 数九 (the first of them in December), three 伏, 入梅 and 出梅, in
// date order; the periods as a day reads them.
TEST(Almanac, YearListsThePeriodsAsTheDaysReadThem) {
  LunarCalendar calendar;
  for (const int year : {1900, 2024, 2025, 2050}) {
    const std::vector<AlmanacEvent> events = AlmanacOfYear(calendar, year).value();
    int nines = 0, dogs = 0, plums = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
      const AlmanacEvent& event = events[i];
      if (i > 0) {
        EXPECT_LE(ToDays(events[i - 1].Date).value(), ToDays(event.Date).value());
      }
      const DayAlmanac day = AlmanacOfDay(calendar, event.Date).value();
      if (const NinePeriod* nine = std::get_if<NinePeriod>(&event.What)) {
        ++nines;
        ASSERT_TRUE(day.Nine);
        EXPECT_EQ(day.Nine->Name, *nine);
        EXPECT_EQ(day.Nine->Day, 1);
      } else if (const DogPeriod* dog = std::get_if<DogPeriod>(&event.What)) {
        ++dogs;
        ASSERT_TRUE(day.Dog);
        EXPECT_EQ(day.Dog->Name, *dog);
        EXPECT_EQ(day.Dog->Day, 1);
      } else if (const PlumRain* plum = std::get_if<PlumRain>(&event.What)) {
        ++plums;
        EXPECT_EQ(day.Plum, *plum);
      }
    }
    // 一九 .. 九九 of the winter before begin in December and the next January to March, and
    // 一九 of the year's own winter in December.
    EXPECT_GE(nines, 9) << year;
    EXPECT_EQ(dogs, 3) << year;
    EXPECT_EQ(plums, 2) << year;
  }
}

TEST(Almanac, PentadsOfAYear) {
  LunarCalendar calendar;
  const std::vector<PentadStart> pentads = PentadsOfYear(calendar, 2024).value();
  ASSERT_EQ(pentads.size(), 73u);  // the pentad running on from December, and the year's 72
  EXPECT_EQ(pentads.front().Date, (CivilDate{2024, 1, 1}));
  EXPECT_EQ(pentads.front().Phenology, (Pentad{SolarTerm::DongZhi, 3}));
  // 立春 2024-02-04: 东风解冻.
  bool found = false;
  for (const PentadStart& pentad : pentads) {
    if (pentad.Date == CivilDate{2024, 2, 4}) {
      found = true;
      EXPECT_EQ(pentad.Phenology, (Pentad{SolarTerm::LiChun, 1}));
    }
  }
  EXPECT_TRUE(found);
}

TEST(Almanac, Errors) {
  LunarCalendar calendar;
  EXPECT_EQ(AlmanacOfDay(calendar, {2024, 2, 30}).error().Code, ErrorCode::InvalidDate);
  EXPECT_EQ(AlmanacOfDay(calendar, {10000, 1, 1}).error().Code, ErrorCode::OutOfRange);
  EXPECT_EQ(AlmanacOfDay(calendar, {-4713, 12, 31}).error().Code, ErrorCode::OutOfRange);
  EXPECT_TRUE(AlmanacOfDay(calendar, {-4712, 1, 1}).ok());
  EXPECT_TRUE(AlmanacOfDay(calendar, {9999, 12, 31}).ok());
  EXPECT_EQ(AlmanacOfYear(calendar, 10000).error().Code, ErrorCode::OutOfRange);
  EXPECT_EQ(PentadsOfYear(calendar, -4713).error().Code, ErrorCode::OutOfRange);
}

}  // namespace
}  // namespace nongli
