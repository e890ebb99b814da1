// Runs the engine over t from -2,500,000 to +3,000,000 days (about -4800 to +10200) so that
// the sanitizer build sees every path on inputs far from J2000: nothing may overflow, read out
// of bounds or hang, and every result keeps its range.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astro/solver.h"
#include "astro/time.h"

namespace nongli {
namespace {

TEST(WideRange, EngineStaysDefinedFarFromJ2000) {
  const double twoPi = 2 * std::numbers::pi;
  for (double t = -2500000; t <= 3000000; t += 61111.1) {
    SCOPED_TRACE(t);
    for (int kind : {SunKind, MoonKind}) {
      const double remaining = AngleToTarget(kind, t, 1.0);
      EXPECT_GE(remaining, 0);
      EXPECT_LE(remaining, twoPi);
      const double event = SolveAngleTime(kind, t, kind == SunKind ? 270 : 0);
      EXPECT_TRUE(std::isfinite(event));
    }
    const long double day = ToLocalDay(1, t, 8);
    EXPECT_EQ(day, std::floor(day));
    const long double fraction = ToLocalDay(0, t, 8);
    EXPECT_GE(fraction, 0);
    EXPECT_LT(fraction, 1);
    JulianDayToCalendarFields(true, t + 2451545 + 1.0 / 3);
    EXPECT_GE(FormatCalendarFields().size(), 15u);  // "y-mm-dd hh:mm:ss" at the shortest
  }
}

}  // namespace
}  // namespace nongli
