#include "astro/delta_t.h"

#include <gtest/gtest.h>

#include "digits.h"

namespace nongli {
namespace {

using testing::RoundsTo;

struct DeltaTCase {
  double Year;
  const char* Seconds;
};

TEST(DeltaTSeconds, RowsAndBoundaries) {
  const DeltaTCase cases[] = {
      {2000, "64.7"},                 // row 18 at t = 0
      {2024, "74.227552"},            // t = 1.6
      {1900, "-2.3"},                 // row 13 at t = 0
      {2150, "279.4"},                // row 19 at t = 0
      {2149.999, "279.99895531781766"},  // end of row 18: the rows do not join
      {-4000, "108371.7"},
      {-5000, "148819.7"},            // row 0 extended backwards, t = -2.857142857
      {7000, "77716.0996725319"},     // row 19 extended forwards, t = 12.5974025974026
  };
  for (const auto& c : cases) EXPECT_TRUE(RoundsTo(DeltaTSeconds(c.Year), c.Seconds)) << c.Year;
}

TEST(DeltaTSeconds, EachRowStartsAtItsC0) {
  const DeltaTCase starts[] = {{-500, "17201"},  {-150, "12200.6"}, {150, "9113.8"},  {500, "5707.5"},
                               {900, "2203.4"},  {1300, "490.1"},   {1600, "120"},    {1700, "10.2"},
                               {1800, "13.4"},   {1830, "7.8"},     {1860, "8.3"},    {1880, "-5.4"},
                               {1920, "21.2"},   {1940, "24.2"},    {1960, "33.2"},   {1980, "51"}};
  for (const auto& c : starts) EXPECT_TRUE(RoundsTo(DeltaTSeconds(c.Year), c.Seconds)) << c.Year;
}

TEST(DeltaTDays, IsSecondsOfTheDecimalYearOverADay) {
  EXPECT_DOUBLE_EQ(DeltaTDays(0), 64.7 / 86400);
  EXPECT_DOUBLE_EQ(DeltaTDays(8765.82), DeltaTSeconds(8765.82 / 365.2425 + 2000) / 86400);
}

TEST(DeltaTSecondsExtended, AgreesWithTheDoubleVersion) {
  for (double year : {-5000.0, -4000.0, -321.5, 1066.25, 1900.0, 2024.0, 2149.999, 2150.0, 7000.0}) {
    EXPECT_NEAR(static_cast<double>(DeltaTSecondsExtended(year)), DeltaTSeconds(year),
                1e-12 * std::abs(DeltaTSeconds(year)))
        << year;
  }
}

}  // namespace
}  // namespace nongli
