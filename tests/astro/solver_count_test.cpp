// Built with a second copy of the solver compiled with NONGLI_COUNT_EVALUATIONS, which counts
// the calls of AngleToTarget; the product's solver has no counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/solver.h"

namespace nongli {

extern long AngleToTargetEvaluations;

namespace {

long EvaluationsOf(int kind, double start, double degrees) {
  AngleToTargetEvaluations = 0;
  SolveAngleTime(kind, start, degrees);
  return AngleToTargetEvaluations;
}

TEST(SolverEvaluations, NeverMoreThanEleven) {
  long most = 0;
  for (double start = -73050; start < 73050; start += 97.3) {
    for (double degrees : {-90.0, 0.0, 15.0, 105.0, 255.0, 420.0}) {
      most = std::max(most, EvaluationsOf(SunKind, start, degrees));
    }
    most = std::max(most, EvaluationsOf(MoonKind, start, 0));
  }
  EXPECT_LE(most, 11);
  EXPECT_GE(most, 4);
}

TEST(SolverEvaluations, ElevenWhenTheTargetIsNeverMet) {
  // A NaN target leaves every remaining angle NaN, which never passes the 1e-8 test.
  EXPECT_EQ(EvaluationsOf(SunKind, 8766, std::nan("")), 11);
  EXPECT_EQ(EvaluationsOf(MoonKind, 8766, std::nan("")), 11);
}

TEST(SolverEvaluations, StartAtTheEventStopsAfterOneRound) {
  // Bisect the first new moon of 2000 down to a moment with an elongation of exactly 0.
  double before = 0, after = 10;
  while (true) {
    const double middle = before + (after - before) / 2;
    if (middle <= before || middle >= after) break;
    (AngleToTarget(MoonKind, middle, 0) < 1 ? before : after) = middle;
  }
  double t = before;
  for (int i = 0; i < 200 && AngleToTarget(MoonKind, t, 0) != 0; ++i) t = std::nextafter(t, -1.0);
  ASSERT_EQ(AngleToTarget(MoonKind, t, 0), 0);
  EXPECT_EQ(EvaluationsOf(MoonKind, t, 0), 3);
}

}  // namespace
}  // namespace nongli
