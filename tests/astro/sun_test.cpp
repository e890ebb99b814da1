#include "astro/sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astro/angle.h"
#include "astro/solver.h"
#include "digits.h"

namespace nongli {
namespace {

using testing::RoundsTo;

struct SunCase {
  double T;  // J2000 days, TT
  const char* Longitude;
  const char* Latitude;
  const char* Aberrated;
  const char* Nutation;
  const char* ApparentDegrees;
};

const SunCase SunCases[] = {
    {0, "1.7519235388", "-0.0000038151794353", "4.8934151688", "-0.000067528554401", "280.3681675"},
    {8766, "1.7550161283", "-0.0000023679997018", "4.8965077596", "-0.000026006768524", "280.5477389"},
    {-36525, "1.7391223962", "-0.0000009249800943", "4.8806140210", "0.000084093463511", "279.6434030"},
};

TEST(Sun, EarthAberrationNutationAtKnownMoments) {
  for (const auto& c : SunCases) {
    SCOPED_TRACE(c.T);
    const EclipticPosition earth = EarthHeliocentric(c.T);
    EXPECT_TRUE(RoundsTo(earth.Longitude, c.Longitude));
    EXPECT_TRUE(RoundsTo(earth.Latitude, c.Latitude));
    EclipticPosition sun{static_cast<double>(earth.Longitude + Pi), -earth.Latitude};
    Aberration(sun, c.T);
    EXPECT_TRUE(RoundsTo(sun.Longitude, c.Aberrated));
    EXPECT_EQ(sun.Latitude, -earth.Latitude);
    EXPECT_TRUE(RoundsTo(Nutation(c.T), c.Nutation));
  }
}

TEST(Sun, NutationInArcseconds) {
  constexpr double ArcsecondsPerRadian = 206264.80624709635515;
  EXPECT_TRUE(RoundsTo(Nutation(0) * ArcsecondsPerRadian, "-13.928764"));
  EXPECT_TRUE(RoundsTo(Nutation(8766) * ArcsecondsPerRadian, "-5.364281"));
  EXPECT_TRUE(RoundsTo(Nutation(-36525) * ArcsecondsPerRadian, "17.345522"));
}

// The apparent longitude the solver works with, read back from the angle still to go to 0.
TEST(Sun, ApparentLongitudeAsTheSolverAssemblesIt) {
  for (const auto& c : SunCases) {
    const long double remaining = AngleToTarget(Body::Sun, c.T, 0);
    const long double degrees = (TwoPi - remaining) * 180 / std::numbers::pi_v<long double>;
    EXPECT_TRUE(RoundsTo(degrees, c.ApparentDegrees)) << c.T;
  }
}

TEST(SumEarthSeries, AtTauZeroEachTermIsACosB) {
  EXPECT_TRUE(RoundsTo(SumEarthSeries(EarthSeries::L0, 0), "1.7519235388"));
  EXPECT_TRUE(RoundsTo(SumEarthSeries(EarthSeries::B0, 0), "-0.0000038151794353"));
  // L4 and L5 open with B = 3.14159265359, C = 0: their first terms subtract the amplitude.
  EXPECT_NEAR(static_cast<double>(SumEarthSeries(EarthSeries::L5, 0)), -0.00000000878, 1e-20);
  EXPECT_NEAR(static_cast<double>(SumEarthSeries(EarthSeries::L5, 0.7)), -0.00000000878, 1e-20);
  EXPECT_NEAR(static_cast<double>(SumEarthSeries(EarthSeries::L4, 0)),
              -0.00000114084 + 0.00000007717 * std::cos(4.13446589358) + 0.00000000765 * std::cos(3.83803776214),
              1e-18);
  // L1 is dominated by the mean motion, 6283.31966747491 rad per millennium.
  EXPECT_NEAR(static_cast<double>(SumEarthSeries(EarthSeries::L1, 0)), 6283.31966747491, 3e-3);
}

TEST(Aberration, SameLongitudeWhetherReducedOrNot) {
  for (double t : {-36525.0, 0.0, 8766.0, 123456.0}) {
    const EclipticPosition earth = EarthHeliocentric(t);
    EclipticPosition reduced{static_cast<double>(NormalizeAngle(earth.Longitude + Pi)), -earth.Latitude};
    EclipticPosition turned{static_cast<double>(reduced.Longitude + TwoPi), -earth.Latitude};
    Aberration(reduced, t);
    Aberration(turned, t);
    EXPECT_NEAR(reduced.Longitude, turned.Longitude, 1e-12) << t;
    EXPECT_EQ(turned.Latitude, -earth.Latitude);
    EXPECT_GE(turned.Longitude, 0);
    EXPECT_LT(turned.Longitude, 2 * std::numbers::pi);
  }
}

TEST(EarthHeliocentric, LatitudeIsASmallSignedAngleNeverReduced) {
  bool sawNegative = false, sawPositive = false;
  for (double t = -40000; t <= 40000; t += 37.3) {
    const EclipticPosition earth = EarthHeliocentric(t);
    EXPECT_LT(std::fabs(earth.Latitude), 1e-5) << t;
    EXPECT_GE(earth.Longitude, 0) << t;
    EXPECT_LT(earth.Longitude, 2 * std::numbers::pi) << t;
    sawNegative |= earth.Latitude < 0;
    sawPositive |= earth.Latitude > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

}  // namespace
}  // namespace nongli
