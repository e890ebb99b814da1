#include "astro/trig.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

namespace nongli {
namespace {

// The series' sine and cosine agree with the C library's sinl and cosl to within one unit
// of the last place of 1, across the argument range the Sun and Moon terms reach.
TEST(SeriesTrig, AgreesWithTheLibraryWithinOneUlp) {
  std::mt19937_64 random(20240210);
  std::uniform_real_distribution<double> unit(-1, 1);
  long double worstSin = 0, worstCos = 0;
  for (int i = 0; i < 400000; ++i) {
    const long double x = unit(random) * std::pow(10.0L, i % 8) + unit(random) * 1e-9L;
    worstSin = std::max(worstSin, std::fabs(SeriesSin(x) - std::sin(x)));
    worstCos = std::max(worstCos, std::fabs(SeriesCos(x) - std::cos(x)));
  }
  EXPECT_LE(worstSin, LDBL_EPSILON);
  EXPECT_LE(worstCos, LDBL_EPSILON);
}

TEST(SeriesTrig, QuadrantBoundariesAndSpecialValues) {
  constexpr long double HalfPi = 1.5707963267948966192313216916397514L;
  for (int k = -8; k <= 8; ++k) {
    for (long double offset : {-1e-12L, 0.0L, 1e-12L, 0.7853981633974483L, -0.7853981633974483L}) {
      const long double x = k * HalfPi + offset;
      EXPECT_LE(std::fabs(SeriesSin(x) - std::sin(x)), LDBL_EPSILON) << k << " " << static_cast<double>(offset);
      EXPECT_LE(std::fabs(SeriesCos(x) - std::cos(x)), LDBL_EPSILON) << k << " " << static_cast<double>(offset);
    }
  }
  EXPECT_EQ(SeriesCos(0), 1);
  EXPECT_EQ(SeriesSin(0), 0);
  EXPECT_TRUE(std::isnan(SeriesSin(std::nanl(""))));
  EXPECT_TRUE(std::isnan(SeriesCos(INFINITY)));
  // Beyond 2^24 rad the library does the reduction.
  EXPECT_EQ(SeriesCos(1e9L), std::cos(1e9L));
}

}  // namespace
}  // namespace nongli
