#include "lunar/lunar_calendar.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "printers.h"

namespace nongli {
namespace {

// The calendar keeps the months of what ComputeLunarYearTable gives.
void ExpectSameMonths(const LunarYearMonths& kept, const LunarYearTable& table) {
  EXPECT_EQ(kept.CivilYear, table.CivilYear);
  for (int k = 0; k < 24; ++k) {
    EXPECT_EQ(kept.Months[k].FirstDay, table.Months[k].FirstDay) << table.CivilYear << " " << k;
    EXPECT_EQ(int{kept.Months[k].Number}, int{table.Months[k].Number}) << table.CivilYear << " " << k;
    EXPECT_EQ(kept.Months[k].Leap, table.Months[k].Leap) << table.CivilYear << " " << k;
  }
}

TEST(LunarCalendar, TwoLookupsInOneYearComputeOneTable) {
  LunarCalendar calendar;
  EXPECT_EQ(calendar.TablesComputed(), 0u);
  calendar.DateOf(CivilDate{2024, 3, 1});
  EXPECT_EQ(calendar.TablesComputed(), 1u);
  const std::shared_ptr<const LunarYearMonths> months = calendar.Months(2024);
  calendar.DateOf(CivilDate{2024, 12, 31});
  EXPECT_EQ(calendar.TablesComputed(), 1u);
  EXPECT_EQ(calendar.Months(2024), months);
  calendar.DateOf(CivilDate{2025, 1, 1});  // 1 January looks in the table of its own civil year
  EXPECT_EQ(calendar.TablesComputed(), 2u);
  EXPECT_EQ(calendar.Months(2025)->CivilYear, 2025);
  calendar.DateOf(CivilDate{2024, 12, 31});  // both years stay kept
  EXPECT_EQ(calendar.TablesComputed(), 2u);
  EXPECT_EQ(calendar.Months(2024), months);
}

TEST(LunarCalendar, KeepsWhatComputeLunarYearTableGives) {
  LunarCalendar calendar;
  calendar.DateOf(CivilDate{2033, 7, 1});
  ExpectSameMonths(*calendar.Months(2033), ComputeLunarYearTable(2033));
  EXPECT_EQ(calendar.TablesComputed(), 1u);
  for (const CivilDate date : {CivilDate{2033, 1, 1}, CivilDate{2033, 8, 25}, CivilDate{2033, 12, 22}}) {
    EXPECT_EQ(calendar.DateOf(date), LunarDateIn(ComputeLunarYearTable(2033), date));
  }
}

// A full store is emptied before the next table is kept.
TEST(LunarCalendar, CapacityBoundsTheStore) {
  LunarCalendar calendar(2);
  calendar.DateOf(CivilDate{2020, 6, 1});
  calendar.DateOf(CivilDate{2021, 6, 1});
  calendar.DateOf(CivilDate{2020, 7, 1});
  EXPECT_EQ(calendar.TablesComputed(), 2u);
  calendar.DateOf(CivilDate{2022, 6, 1});
  EXPECT_EQ(calendar.TablesComputed(), 3u);
  calendar.DateOf(CivilDate{2020, 6, 1});
  EXPECT_EQ(calendar.TablesComputed(), 4u);
  EXPECT_EQ(calendar.DateOf(CivilDate{2020, 6, 1}), LunarDateIn(ComputeLunarYearTable(2020), CivilDate{2020, 6, 1}));
}

TEST(LunarCalendar, PrepareOnTwoThreadsMatchesOneByOne) {
  LunarCalendar calendar;
  const std::vector<int32_t> years = {-3, -2, -1, 1, 2, 3};
  calendar.Prepare(years, 2);
  EXPECT_EQ(calendar.TablesComputed(), years.size());
  for (int32_t year : years) ExpectSameMonths(*calendar.Months(year), ComputeLunarYearTable(year));
  EXPECT_EQ(calendar.TablesComputed(), years.size());
  // Years already kept, and repeated ones, are computed no more.
  calendar.Prepare({3, 2, 2, 4, 4}, 2);
  EXPECT_EQ(calendar.TablesComputed(), years.size() + 1);
  calendar.Prepare({}, 2);
  calendar.Prepare({2024}, 8);  // more threads than years
  EXPECT_EQ(calendar.TablesComputed(), years.size() + 2);
  ExpectSameMonths(*calendar.Months(2024), ComputeLunarYearTable(2024));
}

// The lunar date of every tenth day of the given civil years.
std::vector<LunarDate> Lookups(LunarCalendar& calendar, const std::vector<int32_t>& years) {
  std::vector<LunarDate> dates;
  for (int32_t year : years)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= 28; day += 9) dates.push_back(calendar.DateOf(CivilDate{year, month, day}));
  return dates;
}

// Lookups from two threads at once, on one shared calendar or on one calendar per thread, give
// what a single thread gets; the sanitized build runs this too.
TEST(LunarCalendar, TwoThreadsAtOnceGetWhatOneThreadGets) {
  std::vector<int32_t> yearsOf[2];
  for (int32_t year = 1990; year < 2010; ++year) yearsOf[0].push_back(year);
  for (int32_t year = 2010; year < 2030; ++year) yearsOf[1].push_back(year);
  std::vector<LunarDate> expected[2];
  {
    LunarCalendar alone;
    for (int t = 0; t < 2; ++t) expected[t] = Lookups(alone, yearsOf[t]);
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
      LunarCalendar& calendar = c.Shared ? shared : own[t];
      threads.emplace_back([&found, &yearsOf, &calendar, t, years] { found[t] = Lookups(calendar, yearsOf[years]); });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < 2; ++t) {
      const std::vector<LunarDate>& want = expected[c.SameYears ? 0 : t];
      ASSERT_EQ(found[t].size(), want.size());
      for (std::size_t i = 0; i < want.size(); ++i) ASSERT_EQ(found[t][i], want[i]) << "thread " << t << " lookup " << i;
    }
    if (c.Shared && !c.SameYears) {
      EXPECT_EQ(shared.TablesComputed(), 40u);
    }
  }
}

}  // namespace
}  // namespace nongli
