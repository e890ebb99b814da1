#include "astro/angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "base/floor.h"
#include "digits.h"

namespace nongli {
namespace {

using testing::RoundsTo;

constexpr long double Degree = std::numbers::pi_v<long double> / 180;

TEST(NormalizeAngle, KeepsAFullTurnAndZero) {
  EXPECT_EQ(NormalizeAngle(TwoPi), TwoPi);
  EXPECT_EQ(NormalizeAngle(0), 0);
  EXPECT_EQ(NormalizeAngle(1.5L), 1.5L);
}

TEST(NormalizeAngle, NegativeAndOverTurnAngles) {
  EXPECT_TRUE(RoundsTo(NormalizeAngle(-90 * Degree), "4.71238898038469"));
  // The over-a-turn path loses a few ulps to q - Floor(q): the result is 60 degrees to 15 digits,
  // a couple of ulps above the double nearest pi/3 (1.0471975511965976).
  EXPECT_NEAR(static_cast<double>(NormalizeAngle(7.3303828583761845)), 1.0471975511965976, 1e-15);
  EXPECT_NEAR(static_cast<double>(NormalizeAngle(420 * Degree)), 1.0471975511965976, 1e-15);
}

TEST(NormalizeAngle, EndsWithinOneTurn) {
  for (long double angle : {-1e5L, -TwoPi, -1e-3L, 1e-20L, TwoPi + 1e-15L, 3 * TwoPi, 1e7L, 12345.678L}) {
    const long double reduced = NormalizeAngle(angle);
    EXPECT_GE(reduced, 0) << static_cast<double>(angle);
    EXPECT_LT(reduced, TwoPi) << static_cast<double>(angle);
    EXPECT_NEAR(std::remainder(static_cast<double>(reduced - angle), static_cast<double>(TwoPi)), 0, 1e-9)
        << static_cast<double>(angle);
  }
}

TEST(NormalizeAngle, TinyNegativeAngleRoundsUpToAFullTurn) {
  // -1e-20 + 2pi rounds to 2pi: the one-turn addition, not a remainder, decides.
  EXPECT_EQ(NormalizeAngle(-1e-20L), TwoPi);
}

// The one-turn-at-a-time reduction of negative angles, as the definition states it.
long double NormalizeByOneTurnAdditions(long double angle) {
  if (angle > TwoPi) {
    const long double turns = angle / TwoPi;
    angle = (turns - Floor(turns)) * TwoPi;
  }
  while (angle < 0) angle = angle + TwoPi;
  return angle;
}

// NormalizeAngle skips runs of additions far below zero; the result must be the very same
// extended value, bit for bit, as adding one turn at a time. Angles at and around every
// binade edge, and random ones up to the Moon's longitudes 30 centuries before J2000.
TEST(NormalizeAngle, SameBitsAsOneTurnAdditions) {
  std::vector<long double> angles;
  for (int k = 0; k <= 21; ++k) {
    const long double edge = -std::ldexp(1.0L, k);
    for (long double a : {edge, std::nextafter(edge, 0.0L), std::nextafter(edge, -1e30L), edge - TwoPi,
                          edge + TwoPi, edge + 0.5L * TwoPi, edge * 1.5L}) {
      angles.push_back(a);
    }
    // Angles whose additions land exactly on the binade's edge -2^k, where the rounding of
    // the landing step differs from the rounding inside the binade.
    const long double inside = 1.5L * edge;
    const long double delta = (inside + TwoPi) - inside;
    for (int m = 1; m <= 3 && k >= 4; ++m) angles.push_back(edge - m * delta);
  }
  std::mt19937_64 random(42);
  std::uniform_real_distribution<long double> unit(0, 1);
  for (int i = 0; i < 3000; ++i) angles.push_back(-std::pow(10.0L, 6 * unit(random)) * (1 + unit(random)));
  long mismatches = 0;
  for (long double a : angles) {
    const long double fast = NormalizeAngle(a), slow = NormalizeByOneTurnAdditions(a);
    if (std::memcmp(&fast, &slow, 10) != 0 && ++mismatches <= 5) {
      ADD_FAILURE() << "angle " << static_cast<double>(a) << ": " << static_cast<double>(fast) << " vs "
                    << static_cast<double>(slow);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(NormalizeAngle, HugeNegativeAnglesEnd) {
  const long double reduced = NormalizeAngle(-1e25L);
  EXPECT_GE(reduced, 0);
  EXPECT_LT(reduced, TwoPi);
  EXPECT_TRUE(std::isnan(NormalizeAngle(-INFINITY)));
  EXPECT_TRUE(std::isnan(NormalizeAngle(NAN)));
}

}  // namespace
}  // namespace nongli
