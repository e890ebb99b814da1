#include "astro/moon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "digits.h"

namespace nongli {
namespace {

using testing::RoundsTo;

constexpr long double ArcsecondsPerRadian = 206264.80624709635515L;

struct MoonCase {
  double T;
  const char* Radians;
  const char* Degrees;
};

TEST(MoonGeocentric, KnownMoments) {
  const MoonCase cases[] = {
      {0, "3.8976386211", "223.3182431"},
      {8766, "2.8256746224", "161.8992301"},
      {-36525, "4.630239187", "265.2931635"},
  };
  for (const auto& c : cases) {
    const double longitude = MoonGeocentric(c.T);
    EXPECT_TRUE(RoundsTo(longitude, c.Radians)) << c.T;
    EXPECT_TRUE(RoundsTo(longitude * 180 / std::numbers::pi_v<long double>, c.Degrees)) << c.T;
  }
}

TEST(SumMoonSeries, AtTZeroOnlyML0Counts) {
  EXPECT_EQ(PrecessionCorrection(1.25, 0), 1.25);  // no precession at J2000.0
  // Mean longitude 3.81034392032 plus the periodic part.
  const double periodic = static_cast<double>(SumMoonSeries(MoonSeries::ML0, 0) / ArcsecondsPerRadian);
  EXPECT_TRUE(RoundsTo(3.81034392032L + periodic, "3.8976386211"));
}

struct PrecessionCase {
  double T;
  const char* Arcseconds;
  const char* Radians;
};

TEST(PrecessionCorrection, AddsThePrecessionSinceJ2000) {
  const PrecessionCase cases[] = {
      {36525, "5030.2044060934", "0.02438711914852"},
      {-36525, "-5027.9795718510", "-0.02437633284773"},
      {8766, "1207.0461364450", nullptr},
  };
  // Read at a longitude of 1 rad, where one ulp of the result is 4.6e-11".
  for (const auto& c : cases) {
    const long double added = static_cast<long double>(PrecessionCorrection(1.0, c.T)) - 1.0L;
    EXPECT_NEAR(static_cast<double>(added * ArcsecondsPerRadian), std::strtod(c.Arcseconds, nullptr), 1e-10) << c.T;
    if (c.Radians != nullptr) {
      EXPECT_TRUE(RoundsTo(added, c.Radians)) << c.T;
    }
  }
}

TEST(PrecessionCorrection, ReducesAcrossZeroAndAFullTurn) {
  const double nearlyTurn = 2 * std::numbers::pi - 0.01;
  const double past = PrecessionCorrection(nearlyTurn, 36525);
  EXPECT_NEAR(past, nearlyTurn + 0.02438711914852 - 2 * std::numbers::pi, 1e-12);
  const double before = PrecessionCorrection(0.01, -36525);
  EXPECT_NEAR(before, 0.01 - 0.02437633284773 + 2 * std::numbers::pi, 1e-12);
}

TEST(MoonGeocentric, StaysWithinOneTurnAndMovesForward) {
  double previous = MoonGeocentric(-30000);
  for (double t = -29999.75; t < 30000; t += 0.25) {
    const double longitude = MoonGeocentric(t);
    ASSERT_GE(longitude, 0) << t;
    ASSERT_LT(longitude, 2 * std::numbers::pi) << t;
    // About 13 degrees a day: a quarter day moves 0.03 to 0.08 rad, wrapping once a month.
    const double step = std::remainder(longitude - previous, 2 * std::numbers::pi);
    ASSERT_GT(step, 0.025) << t;
    ASSERT_LT(step, 0.07) << t;
    previous = longitude;
  }
}

}  // namespace
}  // namespace nongli
