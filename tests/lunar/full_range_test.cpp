// Every 10th day from -4712-01-01 to 9999-12-31 (historical years, the Julian calendar before
// 1582-10-15): the lookup stays in range in every civil year the date picker can reach and
// beyond, which the sanitizer build checks for undefined behaviour and stray reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "gb_text.h"
#include "lunar/bulk.h"
#include "lunar/lunar_date.h"

namespace nongli {
namespace {

using testing_gb::Jd;

TEST(FullRange, EveryTenthDayFrom4713BcTo9999) {
  const auto started = std::chrono::steady_clock::now();
  const long double first = Jd(-4712, 1, 1), last = Jd(9999, 12, 31);
  constexpr int Chunk = 100;  // years of tables held at a time

  std::vector<LunarYearTableRecord> tables;
  int chunkFirst = 0, chunkLast = -1;
  long lookups = 0;
  for (long step = 0;; ++step) {
    const long double jd = first + 10.0L * step;
    if (jd > last) break;
    const LocalDateTime civil = JulianDayToLocalDate(jd);
    if (civil.Year > chunkLast || tables.empty()) {
      chunkFirst = civil.Year;
      chunkLast = std::min(9999, civil.Year + Chunk - 1);
      tables = ComputeLunarYears(chunkFirst, chunkLast);
    }
    // Year 0 is skipped in the list of tables.
    const int offset = civil.Year - chunkFirst - (chunkFirst < 0 && civil.Year > 0 ? 1 : 0);
    const LunarYearTableRecord& table = tables[static_cast<std::size_t>(offset)];
    ASSERT_EQ(table.CachedYear, civil.Year);

    const LunarDate date = LunarDateIn(table, jd);
    const std::string where = std::to_string(civil.Year) + "-" + std::to_string(civil.Month) + "-" + std::to_string(civil.Day);
    ASSERT_GE(date.MonthIndex, 1) << where;
    ASSERT_LE(date.MonthIndex, 22) << where;
    ASSERT_GE(date.DayIndex, 0) << where;
    ASSERT_LE(date.DayIndex, 29) << where;
    ASSERT_NE(date.LunarYear, 0) << where;
    const int previousYear = civil.Year == 1 ? -1 : civil.Year - 1;
    ASSERT_TRUE(date.LunarYear == civil.Year || date.LunarYear == previousYear) << where << " " << date.LunarYear;
    ASSERT_EQ(LunarDateText(date, table).size(), 4u + 2 + table.MonthName[date.MonthIndex].size() +
                                                     LunarDayNames()[date.DayIndex].size());
    ++lookups;
  }
  EXPECT_EQ(lookups, static_cast<long>((last - first) / 10) + 1);
  std::printf("%ld lookups in %.1f s\n", lookups,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

}  // namespace
}  // namespace nongli
