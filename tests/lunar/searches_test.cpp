// The searches from an instant and the questions of one day or one lunar year: exact at the
// boundaries of a day, of the instant of a term itself and of the range, against published
// times where they are known.
#include <nongli/almanac.h>
#include <nongli/lunar_year.h>
#include <nongli/moment.h>
#include <nongli/solar_terms.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nongli {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// A UTC instant of the proleptic Gregorian calendar, as std::chrono writes it.
sys_seconds Utc(int y, unsigned m, unsigned d, int hour = 0, int minute = 0, int second = 0) {
  return sys_days{std::chrono::year{y} / m / d} + hours{hour} + minutes{minute} + seconds{second};
}

// An instant of the UTC+8 clock on a civil date (Julian before 1582-10-15).
sys_seconds China(const CivilDate& date, TimeOfDay time = {}) { return CivilMoment::FromLocal(date, time).value().Utc(); }

// One instant, its UTC and its UTC+8 reading, both ways: across midnight, across the change of
// calendar (1582-10-14 of the proleptic Gregorian calendar, UTC, is 1582-10-04 of the Julian),
// and at the first day of the range.
TEST(CivilMoment, ReadsOneInstantInUtcPlusEight) {
  const struct {
    sys_seconds Utc;
    CivilDate Date;
    TimeOfDay Time;
  } cases[] = {
      {Utc(1970, 1, 1), {1970, 1, 1}, {8, 0, 0}},
      {Utc(2024, 2, 4, 8, 26, 56), {2024, 2, 4}, {16, 26, 56}},
      {Utc(2023, 12, 31, 15, 59, 59), {2023, 12, 31}, {23, 59, 59}},
      {Utc(2023, 12, 31, 16, 0, 0), {2024, 1, 1}, {0, 0, 0}},
      {Utc(1582, 10, 14, 15, 59, 59), {1582, 10, 4}, {23, 59, 59}},
      {Utc(1582, 10, 14, 16, 0, 0), {1582, 10, 15}, {0, 0, 0}},
      // 4712 BC, Julian; std::chrono's years are astronomical and proleptic Gregorian.
      {Utc(-4712, 11, 23, 16, 0, 0), {-4712, 1, 1}, {0, 0, 0}},
      {Utc(9999, 12, 31, 15, 59, 59), {9999, 12, 31}, {23, 59, 59}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(IsoDateText(c.Date));
    const CivilMoment moment{c.Utc};
    EXPECT_EQ(moment.Utc(), c.Utc);
    EXPECT_EQ(moment.Date(), c.Date);
    EXPECT_EQ(moment.Time(), c.Time);
    EXPECT_EQ(moment.Local(), std::chrono::local_seconds{c.Utc.time_since_epoch() + hours{8}});
    EXPECT_EQ(moment.Day(), ToDays(c.Date).value());
    EXPECT_EQ(CivilMoment::FromLocal(c.Date, c.Time).value(), moment);
    EXPECT_EQ(CivilMoment::FromLocal(moment.Local()), moment);
    EXPECT_LT(CivilMoment{c.Utc - seconds{1}}, moment);
  }
}

// A term belongs to the UTC+8 day on which it falls, from 00:00:00 to 23:59:59: 清明 of 378 at
// 23:59:59 on 4 April, 清明 of 1526 at 00:00:01 on 27 March (the engine's nearest to midnight).
TEST(SolarTermOn, TheTermOfTheDayItFallsOn) {
  LunarCalendar calendar;
  const struct {
    CivilDate Date;
    std::optional<SolarTerm> Term;
  } cases[] = {
      {{2024, 2, 4}, SolarTerm::LiChun}, {{2024, 2, 5}, std::nullopt},  {{2024, 12, 21}, SolarTerm::DongZhi},
      {{378, 4, 4}, SolarTerm::QingMing}, {{378, 4, 5}, std::nullopt},  {{1526, 3, 26}, std::nullopt},
      {{1526, 3, 27}, SolarTerm::QingMing}, {{-4712, 1, 9}, SolarTerm::DaXue}, {{9999, 12, 16}, SolarTerm::DongZhi},
      {{-4712, 1, 1}, std::nullopt},       {{9999, 12, 31}, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<SolarTermEvent> term = SolarTermOn(calendar, c.Date).value();
    ASSERT_EQ(term.has_value(), c.Term.has_value()) << IsoDateText(c.Date);
    if (term) {
      EXPECT_EQ(term->Term, *c.Term) << IsoDateText(c.Date);
      EXPECT_EQ(term->Time.Date(), c.Date);
    }
  }
  const Result<std::optional<SolarTermEvent>> lost = SolarTermOn(calendar, {1582, 10, 10});
  EXPECT_EQ(lost.error().Code, ErrorCode::InvalidDate);
  EXPECT_EQ(lost.error().Message, "1582-10-10 does not exist");
  const Result<std::optional<SolarTermEvent>> beyond = SolarTermOn(calendar, {10000, 1, 1});
  EXPECT_EQ(beyond.error().Code, ErrorCode::OutOfRange);
  EXPECT_EQ(beyond.error().Message, "10000-01-01 lies outside the years -4712 to 9999");
}

// 冬至 2024 at 09:20 UT (U.S. Naval Observatory, tests/data/astro): the engine is within a
// minute. From the rounded moment of a term, Next gives the term after it and Previous the term
// itself; a second before it, Previous gives the term before.
TEST(NextSolarTerm, StrictlyAfterAndPreviousAtOrBefore) {
  LunarCalendar calendar;
  const SolarTermEvent dongzhi = NextSolarTerm(calendar, Utc(2024, 12, 1), SolarTerm::DongZhi).value();
  EXPECT_EQ(dongzhi.Time.Date(), (CivilDate{2024, 12, 21}));
  EXPECT_LE(std::chrono::abs(dongzhi.Time.Utc() - Utc(2024, 12, 21, 9, 20)), minutes{1});
  EXPECT_EQ(NextSolarTerm(calendar, Utc(2024, 12, 1)).value().Term, SolarTerm::DaXue);

  const std::vector<SolarTermEvent> year = SolarTermsOfYear(calendar, 2024).value();
  for (std::size_t i = 1; i + 1 < year.size(); ++i) {
    const sys_seconds at = year[i].Time.Utc();
    EXPECT_EQ(NextSolarTerm(calendar, at).value().Time, year[i + 1].Time) << i;
    EXPECT_EQ(NextSolarTerm(calendar, at - seconds{1}).value().Time, year[i].Time) << i;
    EXPECT_EQ(PreviousSolarTerm(calendar, at).value().Time, year[i].Time) << i;
    EXPECT_EQ(PreviousSolarTerm(calendar, at - seconds{1}).value().Time, year[i - 1].Time) << i;
    EXPECT_EQ(PreviousSolarTerm(calendar, at, year[i].Term).value().Time, year[i].Time) << i;
    // The same term a year on, and a year before.
    const SolarTermEvent next = NextSolarTerm(calendar, at, year[i].Term).value();
    EXPECT_EQ(next.Term, year[i].Term);
    EXPECT_EQ(next.Time.Date().Year, 2025) << i;
    EXPECT_EQ(PreviousSolarTerm(calendar, at - seconds{1}, year[i].Term).value().Time.Date().Year, 2023) << i;
  }
  // A term a second after midnight: from midnight the next is it, and on the day before none.
  const SolarTermEvent qingming = SolarTermOn(calendar, {1526, 3, 27}).value().value();
  EXPECT_EQ(qingming.Time.Time(), (TimeOfDay{0, 0, 1}));
  EXPECT_EQ(NextSolarTerm(calendar, China({1526, 3, 27})).value().Time, qingming.Time);
  EXPECT_EQ(PreviousSolarTerm(calendar, China({1526, 3, 27})).value().Term, SolarTerm::ChunFen);
}

// The first term of the range is 大雪 on -4712-01-09 and the last 冬至 on 9999-12-16
// (SolarTermsOfYear); a search whose answer lies beyond, or from an instant outside, fails.
TEST(NextSolarTerm, OutOfRangeBeyondTheFirstAndLastTerms) {
  LunarCalendar calendar;
  const SolarTermEvent first = NextSolarTerm(calendar, China({-4712, 1, 1})).value();
  EXPECT_EQ(first.Term, SolarTerm::DaXue);
  EXPECT_EQ(first.Time.Date(), (CivilDate{-4712, 1, 9}));
  EXPECT_EQ(SolarTermsOfYear(calendar, -4712).value().front().Time, first.Time);
  const SolarTermEvent last = PreviousSolarTerm(calendar, China({9999, 12, 31}, {23, 59, 59})).value();
  EXPECT_EQ(last.Term, SolarTerm::DongZhi);
  EXPECT_EQ(last.Time.Date(), (CivilDate{9999, 12, 16}));
  EXPECT_EQ(SolarTermsOfYear(calendar, 9999).value().back().Time, last.Time);

  const struct {
    Result<SolarTermEvent> Found;
    const char* Message;
  } cases[] = {
      {NextSolarTerm(calendar, last.Time.Utc()), "the next solar term from 9999-12-16T"},
      {PreviousSolarTerm(calendar, first.Time.Utc() - seconds{1}), "the previous solar term from -4712-01-09T"},
      {PreviousSolarTerm(calendar, China({2024, 1, 1}), SolarTerm::DaXue), nullptr},
      {NextSolarTerm(calendar, China({9999, 6, 1}), SolarTerm::LiChun), "the next solar term at 315 degrees from 9999-06-01T"},
      {NextSolarTerm(calendar, China({10000, 1, 1})), "10000-01-01T00:00:00+08:00 lies outside the days -4712-01-01 to 9999-12-31 (UTC+8)"},
      {PreviousSolarTerm(calendar, China({-4712, 1, 1}) - seconds{1}),
       "-4713-12-31T23:59:59+08:00 lies outside the days -4712-01-01 to 9999-12-31 (UTC+8)"},
  };
  for (const sys_seconds far : {sys_seconds::min(), sys_seconds::max()}) {
    EXPECT_EQ(NextSolarTerm(calendar, far).error().Code, ErrorCode::OutOfRange);
    EXPECT_EQ(PreviousSolarTerm(calendar, far).error().Code, ErrorCode::OutOfRange);
    EXPECT_EQ(NextMoonPhase(calendar, far).error().Code, ErrorCode::OutOfRange);
  }
  for (const auto& c : cases) {
    if (!c.Message) {
      EXPECT_TRUE(c.Found.ok());
      continue;
    }
    ASSERT_FALSE(c.Found.ok()) << c.Message;
    EXPECT_EQ(c.Found.error().Code, ErrorCode::OutOfRange);
    EXPECT_EQ(c.Found.error().Message.substr(0, std::string(c.Message).size()), c.Message);
  }
}

// Espenak's phases of January 2024 (UT, tests/data/astro): last quarter 4th 03:30, full moon
// 25th 17:54; the engine is within two minutes. From a phase's moment the next is the one after.
TEST(NextMoonPhase, StrictlyAfterTheInstant) {
  LunarCalendar calendar;
  const MoonPhaseEvent lastQuarter = NextMoonPhase(calendar, Utc(2024, 1, 1)).value();
  EXPECT_EQ(lastQuarter.Phase, MoonPhase::LastQuarter);
  EXPECT_LE(std::chrono::abs(lastQuarter.Time.Utc() - Utc(2024, 1, 4, 3, 30)), minutes{2});
  const MoonPhaseEvent full = NextMoonPhase(calendar, Utc(2024, 1, 1), MoonPhase::FullMoon).value();
  EXPECT_LE(std::chrono::abs(full.Time.Utc() - Utc(2024, 1, 25, 17, 54)), minutes{2});

  const std::vector<MoonPhaseEvent> year = MoonPhasesOfYear(calendar, 2024).value();
  for (std::size_t i = 0; i + 1 < year.size(); ++i) {
    EXPECT_EQ(NextMoonPhase(calendar, year[i].Time.Utc()).value().Time, year[i + 1].Time) << i;
    EXPECT_EQ(NextMoonPhase(calendar, year[i].Time.Utc() - seconds{1}).value().Time, year[i].Time) << i;
  }
  for (const MoonPhase phase : {MoonPhase::NewMoon, MoonPhase::FirstQuarter, MoonPhase::FullMoon, MoonPhase::LastQuarter}) {
    const MoonPhaseEvent next = NextMoonPhase(calendar, year[3].Time.Utc(), phase).value();
    EXPECT_EQ(next.Phase, phase);
    EXPECT_GT(next.Time, year[3].Time);
    EXPECT_LE(next.Time.Utc() - year[3].Time.Utc(), days{30});
  }

  const std::vector<MoonPhaseEvent> lastYear = MoonPhasesOfYear(calendar, 9999).value();
  const MoonPhaseEvent& end = lastYear.back();
  EXPECT_EQ(NextMoonPhase(calendar, lastYear[lastYear.size() - 2].Time.Utc()).value().Time, end.Time);
  const Result<MoonPhaseEvent> beyond = NextMoonPhase(calendar, end.Time.Utc());
  ASSERT_FALSE(beyond.ok());
  EXPECT_EQ(beyond.error().Code, ErrorCode::OutOfRange);
  EXPECT_EQ(NextMoonPhase(calendar, China({-4712, 1, 1})).value().Time, MoonPhasesOfYear(calendar, -4712).value().front().Time);
  EXPECT_EQ(NextMoonPhase(calendar, China({-4712, 1, 1}) - seconds{1}).error().Code, ErrorCode::OutOfRange);
}

// Leap months and new years of the official calendar (Purple Mountain Observatory, 《中国天文
// 年历》; Hong Kong Observatory's tables): 2023 has 闰二月 from 2023-03-22, 2024 none, 2025
// 闰六月 from 2025-07-25; 正月初一 2023-01-22, 2024-02-10, 2025-01-29, 2026-02-17.
TEST(LunarYearOf, KnownYears) {
  LunarCalendar calendar;
  const struct {
    int32_t Year;
    int Leap;
    CivilDate NewYear, LeapStart, NextNewYear;
  } cases[] = {
      {2023, 2, {2023, 1, 22}, {2023, 3, 22}, {2024, 2, 10}},
      {2024, 0, {2024, 2, 10}, {}, {2025, 1, 29}},
      {2025, 6, {2025, 1, 29}, {2025, 7, 25}, {2026, 2, 17}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Year);
    const LunarYear year = LunarYearOf(calendar, c.Year).value();
    EXPECT_EQ(year.Year, c.Year);
    EXPECT_EQ(year.LeapMonth, c.Leap);
    EXPECT_EQ(year.NewYear, ToDays(c.NewYear).value());
    EXPECT_EQ(year.Days, (ToDays(c.NextNewYear).value() - ToDays(c.NewYear).value()).count());
    ASSERT_EQ(year.Months.size(), c.Leap ? 13u : 12u);
    sys_days first = year.NewYear;
    int number = 0;
    for (const LunarMonthInfo& month : year.Months) {
      EXPECT_EQ(month.NewMoon.Day(), first);
      EXPECT_EQ(month.LunarYear, c.Year);
      EXPECT_TRUE(month.Days == 29 || month.Days == 30);
      if (month.Leap) {
        EXPECT_EQ(month.Number, c.Leap);
        EXPECT_EQ(month.NewMoon.Date(), c.LeapStart);
      } else {
        EXPECT_EQ(month.Number, ++number);
      }
      // Its first day reads back as the first of that month.
      EXPECT_EQ(calendar.DateOf(first).value().MonthDay(), (LunarMonthDay{month.Number, month.Leap, 1}));
      first += days{month.Days};
    }
    EXPECT_EQ(first, ToDays(c.NextNewYear).value());
    EXPECT_EQ(MonthsOf(calendar, c.Year).value().size(), year.Months.size());
  }
  EXPECT_EQ(LunarYearOf(calendar, 2026).value().NewYear, ToDays({2026, 2, 17}).value());
}

// The first and last lunar years are given whole; year 0 and the years beyond are refused.
TEST(LunarYearOf, RangeAndErrors) {
  LunarCalendar calendar;
  EXPECT_EQ(calendar.DateOf(CivilDate{-4712, 1, 1}).value().Year, LunarYearOf(calendar, FirstLunarYear).value().Year);
  const LunarYear last = LunarYearOf(calendar, LastLunarYear).value();
  EXPECT_EQ(last.NewYear, ToDays({9999, 2, 8}).value());
  EXPECT_EQ(calendar.DateOf(CivilDate{9999, 12, 31}).value().Year, 9999);
  const struct {
    int32_t Year;
    ErrorCode Code;
    const char* Message;
  } cases[] = {
      {0, ErrorCode::InvalidDate, "there is no lunar year 0"},
      {-4714, ErrorCode::OutOfRange, "lunar year -4714 lies outside the lunar years -4713 to 9999"},
      {10000, ErrorCode::OutOfRange, "lunar year 10000 lies outside the lunar years -4713 to 9999"},
      {INT32_MIN, ErrorCode::OutOfRange, "lunar year -2147483648 lies outside the lunar years -4713 to 9999"},
  };
  for (const auto& c : cases) {
    const Result<LunarYear> year = LunarYearOf(calendar, c.Year);
    ASSERT_FALSE(year.ok()) << c.Year;
    EXPECT_EQ(year.error().Code, c.Code);
    EXPECT_EQ(year.error().Message, c.Message);
    EXPECT_EQ(MonthsOf(calendar, c.Year).error().Message, c.Message);
  }
}

}  // namespace
}  // namespace nongli
