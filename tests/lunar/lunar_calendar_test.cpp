#include <nongli/calendar.h>

#include <gtest/gtest.h>

#include "lunar/calendar_store.h"

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "printers.h"

#include <sys/resource.h>
#include <unistd.h>

namespace nongli {
namespace {

// The calendar keeps what ComputeSolsticeYearMonths gives.
void ExpectSameMonths(const SolsticeYearMonths& kept, const SolsticeYearMonths& computed) {
  EXPECT_EQ(kept.Year, computed.Year);
  EXPECT_EQ(kept.Count, computed.Count);
  EXPECT_EQ(kept.End, computed.End);
  for (int m = 0; m < computed.Count; ++m) {
    EXPECT_EQ(kept.Months[m].Start.Moment, computed.Months[m].Start.Moment) << computed.Year << " " << m;
    EXPECT_EQ(int{kept.Months[m].Number}, int{computed.Months[m].Number}) << computed.Year << " " << m;
    EXPECT_EQ(kept.Months[m].Leap, computed.Months[m].Leap) << computed.Year << " " << m;
  }
}

LunarDate DateIn(const LunarCalendar& calendar, const CivilDate& date) { return calendar.DateOf(date).value(); }

// Lookups compute the months of a solstice year once; a day from about 21 December on looks in
// the next year's first, and one before that year's first month in the year before.
TEST(LunarCalendar, LookupsComputeEachYearOnce) {
  LunarCalendar calendar;
  EXPECT_EQ(calendar.YearsComputed(), 0u);
  DateIn(calendar, {2024, 3, 1});
  EXPECT_EQ(calendar.YearsComputed(), 1u);
  const std::shared_ptr<const SolsticeYearMonths> months = StoreOf(calendar).Months(2024);
  DateIn(calendar, {2024, 12, 20});
  EXPECT_EQ(calendar.YearsComputed(), 1u);
  EXPECT_EQ(StoreOf(calendar).Months(2024), months);
  DateIn(calendar, {2024, 12, 31});  // in the month from 2024-12-01, the last of 2024
  EXPECT_EQ(calendar.YearsComputed(), 2u);
  EXPECT_EQ(StoreOf(calendar).Months(2025)->Year, 2025);
  DateIn(calendar, {2024, 1, 5});  // before 2024's first month, which begins 2024-01-11
  EXPECT_EQ(calendar.YearsComputed(), 3u);
  EXPECT_EQ(StoreOf(calendar).Months(2024), months);
}

TEST(LunarCalendar, KeepsWhatTheYearModelGives) {
  LunarCalendar calendar;
  DateIn(calendar, {2033, 7, 1});
  ExpectSameMonths(*StoreOf(calendar).Months(2033), ComputeSolsticeYearMonths(2033));
  EXPECT_EQ(calendar.YearsComputed(), 1u);
  EXPECT_EQ(DateIn(calendar, {2033, 8, 25}), (LunarDate{2033, 8, false, 1, 29}));
  EXPECT_EQ(DateIn(calendar, {2033, 12, 22}), (LunarDate{2033, 11, true, 1, 29}));
  EXPECT_EQ(DateIn(calendar, {2024, 1, 1}), (LunarDate{2023, 11, false, 20, 29}));
  EXPECT_EQ(DateIn(calendar, {2024, 12, 31}), (LunarDate{2024, 12, false, 1, 29}));
}

// Dates that do not exist, or lie outside the range, are refused, not rolled over.
TEST(LunarCalendar, RefusesWhatDoesNotExist) {
  LunarCalendar calendar;
  const struct {
    CivilDate Date;
    ErrorCode Code;
  } cases[] = {{{2024, 2, 30}, ErrorCode::InvalidDate}, {{2023, 2, 29}, ErrorCode::InvalidDate},
               {{2024, 13, 1}, ErrorCode::InvalidDate}, {{2024, 1, 0}, ErrorCode::InvalidDate},
               {{1582, 10, 10}, ErrorCode::InvalidDate}, {{0, 1, 1}, ErrorCode::InvalidDate},
               {{-4713, 12, 31}, ErrorCode::OutOfRange}, {{10000, 1, 1}, ErrorCode::OutOfRange}};
  for (const auto& c : cases) {
    const Result<LunarDate> lunar = calendar.DateOf(c.Date);
    ASSERT_FALSE(lunar.ok()) << IsoDateText(c.Date);
    EXPECT_EQ(lunar.error().Code, c.Code) << IsoDateText(c.Date);
    EXPECT_NE(lunar.error().Message.find(IsoDateText(c.Date)), std::string::npos) << lunar.error().Message;
    EXPECT_THROW(lunar.value(), Failure);
  }
  EXPECT_TRUE(calendar.DateOf(CivilDate{2024, 2, 29}).ok());
}

// A day outside the range is named with its sign: by its date while an int32_t numbers its
// year, by its count beyond.
TEST(LunarCalendar, OutOfRangeDaysNamedWithTheirSign) {
  LunarCalendar calendar;
  using std::chrono::days;
  const struct {
    sys_days Day;
    const char* Named;
  } cases[] = {
      {ToDays({-4713, 12, 31}).value(), "-4713-12-31"},
      {ToDays({10000, 1, 1}).value(), "10000-01-01"},
      {ToDays({-2000000000, 3, 1}).value(), "-2000000000-03-01"},
      {ToDays({INT32_MIN, 1, 1}).value(), "-2147483648-01-01"},
      {ToDays({INT32_MAX, 12, 31}).value(), "2147483647-12-31"},
      {ToDays({INT32_MIN, 1, 1}).value() - days{1}, nullptr},
      {ToDays({INT32_MAX, 12, 31}).value() + days{1}, nullptr},
      {sys_days{days{-(int64_t{1} << 40)}}, "day -1099511627776 from 1970-01-01"},
      {sys_days{days{int64_t{1} << 40}}, "day 1099511627776 from 1970-01-01"},
      {sys_days{days::min()}, "day -9223372036854775808 from 1970-01-01"},
      {sys_days{days::max()}, "day 9223372036854775807 from 1970-01-01"},
  };
  for (const auto& c : cases) {
    const Result<LunarDate> lunar = calendar.DateOf(c.Day);
    ASSERT_FALSE(lunar.ok()) << c.Day.time_since_epoch().count();
    EXPECT_EQ(lunar.error().Code, ErrorCode::OutOfRange);
    const std::string named = c.Named ? c.Named : "day " + std::to_string(c.Day.time_since_epoch().count()) + " from 1970-01-01";
    EXPECT_EQ(lunar.error().Message, named + " lies outside the years -4712 to 9999");
    calendar.Prepare(c.Day);
  }
  const std::vector<sys_days> outside{cases[0].Day, cases[7].Day, cases[10].Day};
  calendar.Prepare(outside, 2);
  EXPECT_EQ(calendar.YearsComputed(), 0u);
  // Fields of any value: refused, with the year's sign in the message.
  EXPECT_EQ(calendar.DateOf(CivilDate{2024, 1, INT32_MIN}).error().Code, ErrorCode::InvalidDate);
  EXPECT_EQ(calendar.DateOf(CivilDate{2024, INT32_MAX, 1}).error().Code, ErrorCode::InvalidDate);
  EXPECT_EQ(calendar.DateOf(CivilDate{INT32_MIN, 1, 1}).error().Message, "-2147483648-01-01 lies outside the years -4712 to 9999");
}

// More threads than the system will start: those it starts share the years, every year is
// computed, and the program goes on.
TEST(LunarCalendar, PrepareWithMoreThreadsThanTheSystemStarts) {
#ifdef NONGLI_SANITIZED
  GTEST_SKIP() << "the sanitizers map more address space than this test leaves";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::vector<sys_days> days;
        for (int32_t year = 2000; year < 2400; ++year) days.push_back(ToDays({year, 6, 1}).value());
        LunarCalendar calendar;
        // Room for the years and a few dozen thread stacks of 8 MiB, not for 400.
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{256} << 20);
        setrlimit(RLIMIT_AS, &limit);
        calendar.Prepare(days, 1000);
        std::exit(calendar.YearsComputed() == 400 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
#endif
}

// A full store is emptied before the next year is kept.
TEST(LunarCalendar, CapacityBoundsTheStore) {
  LunarCalendar calendar(2);
  DateIn(calendar, {2020, 6, 1});
  DateIn(calendar, {2021, 6, 1});
  DateIn(calendar, {2020, 7, 1});
  EXPECT_EQ(calendar.YearsComputed(), 2u);
  DateIn(calendar, {2022, 6, 1});
  EXPECT_EQ(calendar.YearsComputed(), 3u);
  DateIn(calendar, {2020, 6, 1});
  EXPECT_EQ(calendar.YearsComputed(), 4u);
  EXPECT_EQ(DateIn(calendar, {2020, 6, 1}), (LunarDate{2020, 4, true, 10, 29}));
}

TEST(LunarCalendar, PrepareOnTwoThreadsMatchesOneByOne) {
  LunarCalendar calendar;
  const std::vector<int32_t> years = {-3, -2, -1, 0, 1, 2, 3};
  StoreOf(calendar).Prepare(years, 2);
  EXPECT_EQ(calendar.YearsComputed(), years.size());
  for (int32_t year : years) ExpectSameMonths(*StoreOf(calendar).Months(year), ComputeSolsticeYearMonths(year));
  EXPECT_EQ(calendar.YearsComputed(), years.size());
  // Years already kept, and repeated ones, are computed no more.
  StoreOf(calendar).Prepare({3, 2, 2, 4, 4}, 2);
  EXPECT_EQ(calendar.YearsComputed(), years.size() + 1);
  StoreOf(calendar).Prepare({}, 2);
  StoreOf(calendar).Prepare({2024}, 8);  // more threads than years
  EXPECT_EQ(calendar.YearsComputed(), years.size() + 2);
  ExpectSameMonths(*StoreOf(calendar).Months(2024), ComputeSolsticeYearMonths(2024));
}

// The lunar date of every tenth day of the given civil years.
std::vector<LunarDate> Lookups(const LunarCalendar& calendar, const std::vector<int32_t>& years) {
  std::vector<LunarDate> dates;
  for (int32_t year : years)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= 28; day += 9) dates.push_back(calendar.DateOf(CivilDate{year, month, day}).value());
  return dates;
}

// Lookups from two threads at once, on one shared calendar or on one calendar per thread, give
// what a single thread gets; the sanitized build runs this too.
TEST(LunarCalendar, TwoThreadsAtOnceGetWhatOneThreadGets) {
  std::vector<int32_t> yearsOf[2];
  for (int32_t year = 1990; year < 2010; ++year) yearsOf[0].push_back(year);
  for (int32_t year = 2010; year < 2030; ++year) yearsOf[1].push_back(year);
  std::vector<LunarDate> expected[2];
  uint64_t computedAlone = 0;
  {
    LunarCalendar alone;
    for (int t = 0; t < 2; ++t) expected[t] = Lookups(alone, yearsOf[t]);
    computedAlone = alone.YearsComputed();
  }

  const struct {
    const char* Name;
    bool Shared;
    bool SameYears;
  } cases[] = {{"one shared calendar", true, false},
               {"a calendar per thread", false, false},
               {"one shared calendar, both threads on the same years", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    LunarCalendar shared;
    LunarCalendar own[2];
    std::vector<LunarDate> found[2];
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
      const int years = c.SameYears ? 0 : t;
      const LunarCalendar& calendar = c.Shared ? shared : own[t];
      threads.emplace_back([&found, &yearsOf, &calendar, t, years] { found[t] = Lookups(calendar, yearsOf[years]); });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < 2; ++t) {
      const std::vector<LunarDate>& want = expected[c.SameYears ? 0 : t];
      ASSERT_EQ(found[t].size(), want.size());
      for (std::size_t i = 0; i < want.size(); ++i) ASSERT_EQ(found[t][i], want[i]) << "thread " << t << " lookup " << i;
    }
    if (c.Shared && !c.SameYears) {
      // Each year once, but for the one both threads' dates reach (the solstice year from
      // December 2009), which they may compute at the same time.
      EXPECT_GE(shared.YearsComputed(), computedAlone);
      EXPECT_LE(shared.YearsComputed(), computedAlone + 1);
    }
  }
}

}  // namespace
}  // namespace nongli
