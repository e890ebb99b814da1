#include "astro/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "astro/angle.h"
#include "astro/delta_t.h"
#include "base/julian_day.h"
#include <nongli/date.h>

namespace nongli {
namespace {

// Distance of a remaining angle from the event, counting just-past (near 2pi) as negative.
double FromEvent(double remaining) { return remaining > 1 ? remaining - 2 * std::numbers::pi : remaining; }

double Target(double degrees) { return static_cast<double>(Pi * degrees / 180); }

// UTC+8 civil moment as a UT J2000 day.
double LocalToUt(int year, int month, int day, int hour, int minute) {
  const long double noonUt = JulianDayNumber(ToDays(CivilDate{year, month, day}).value());
  return static_cast<double>(noonUt - 2451545 - 0.5L + (hour + minute / 60.0L) / 24 - 8.0L / 24);
}

double TtToUt(double t) { return t - DeltaTDays(t); }

// The moment found from start (J2000 days), which must have converged.
double Solve(Body body, double start, double degrees) {
  const SolveResult result = SolveAngleTime(body, TtMoment{start}, degrees);
  EXPECT_TRUE(result.Converged) << (body == Body::Sun ? "Sun " : "Moon ") << start << " " << degrees;
  return result.Moment.Days;
}

TEST(SolveAngleTime, MinusNinetyDegreesIsTheDecemberSolstice) {
  const double start = LocalToUt(2024, 11, 25, 0, 0);
  const double t = Solve(Body::Sun, start, -90);
  EXPECT_LT(std::fabs(FromEvent(AngleToTarget(Body::Sun, t, Target(270)))), 1e-8);
  EXPECT_NEAR(t, Solve(Body::Sun, start, 270), 1e-6);
  EXPECT_NEAR(TtToUt(t), LocalToUt(2024, 12, 21, 17, 21), 2.0 / 1440);
}

TEST(SolveAngleTime, FourHundredTwentyDegreesIsSixty) {
  const double start = LocalToUt(2024, 5, 1, 0, 0);
  const double t = Solve(Body::Sun, start, 420);
  EXPECT_LT(std::fabs(FromEvent(AngleToTarget(Body::Sun, t, Target(60)))), 1e-8);
  EXPECT_NEAR(t, Solve(Body::Sun, start, 60), 1e-6);
  EXPECT_GT(t, start);
  EXPECT_LT(t, start + 30);
}

// A moment at which the Moon-minus-Sun elongation is exactly 0: bisect the new moon after
// `start` down to adjacent doubles, then look at the neighbours. Near J2000 one step of t moves
// the elongation by less than one unit of the longitudes, so exact equality occurs.
double ExactNewMoonNear(double start) {
  double before = start;
  double after = Solve(Body::Moon, start, 0) + 1e-3;
  while (std::nextafter(before, after) < after) {
    const double middle = before + (after - before) / 2;
    if (middle <= before || middle >= after) break;
    (AngleToTarget(Body::Moon, middle, 0) < 1 ? before : after) = middle;
  }
  double t = before;
  for (int i = 0; i < 200; ++i, t = std::nextafter(t, -1e9)) {
    if (AngleToTarget(Body::Moon, t, 0) == 0) return t;
  }
  return std::nan("");
}

// The first round's estimate is the start itself, which meets the target: two evaluations for
// the bracket and one for that estimate.
TEST(SolveAngleTime, StartExactlyAtTheEventReturnsTheStartAfterOneRound) {
  const double exact = ExactNewMoonNear(0);
  ASSERT_FALSE(std::isnan(exact)) << "no moment with an elongation of exactly 0 found";
  const SolveResult result = SolveAngleTime(Body::Moon, TtMoment{exact}, 0);
  EXPECT_EQ(result.Moment, TtMoment{exact});
  EXPECT_TRUE(result.Converged);
  EXPECT_EQ(result.Evaluations, 3);
}

TEST(SolveAngleTime, StartJustAfterAnEventFindsTheNextOne) {
  const struct {
    Body Kind;
    double Target;
    double MinGap, MaxGap;  // days to the next occurrence
  } cases[] = {{Body::Sun, 0, 365.0, 365.5}, {Body::Sun, 270, 365.0, 365.5}, {Body::Moon, 0, 29.2, 29.9}};
  for (const auto& c : cases) {
    for (double start : {-36525.0, 0.0, 8766.0, 20000.0}) {
      const double event = Solve(c.Kind, start, c.Target);
      const double next = Solve(c.Kind, event + 1e-6, c.Target);
      EXPECT_GT(next - event, c.MinGap) << c.Target << " " << start;
      EXPECT_LT(next - event, c.MaxGap) << c.Target << " " << start;
    }
  }
}

// Over two centuries of solar terms and new moons, every search converges onto the first
// crossing at or after its start, with the remaining angle within 1e-8 rad, in at most 11
// evaluations of the angle.
TEST(SolveAngleTime, ConvergesOntoTheFirstCrossing) {
  int most = 0;
  for (double start = -36525; start < 36525; start += 331.7) {
    for (double degrees = -90; degrees < 270; degrees += 105) {
      const SolveResult result = SolveAngleTime(Body::Sun, TtMoment{start}, degrees);
      const double t = result.Moment.Days;
      EXPECT_TRUE(result.Converged) << start << " " << degrees;
      EXPECT_LT(std::fabs(FromEvent(AngleToTarget(Body::Sun, t, Target(degrees)))), 1e-8) << start << " " << degrees;
      EXPECT_GE(t, start - 1e-6);
      EXPECT_LT(t, start + 366);
      most = std::max(most, result.Evaluations);
    }
    const SolveResult result = SolveAngleTime(Body::Moon, TtMoment{start}, 0);
    const double t = result.Moment.Days;
    EXPECT_TRUE(result.Converged) << start;
    EXPECT_LT(std::fabs(FromEvent(AngleToTarget(Body::Moon, t, 0))), 1e-8) << start;
    EXPECT_GE(t, start - 1e-6);
    EXPECT_LT(t, start + 30);
    most = std::max(most, result.Evaluations);
  }
  EXPECT_LE(most, 11);
}

// A converged search stops at the first estimate within 1e-8 rad: its own check of the angle
// agrees with AngleToTarget, and the count names the evaluations it made.
TEST(SolverEvaluations, NeverMoreThanEleven) {
  int most = 0, least = 100;
  for (double start = -73050; start < 73050; start += 97.3) {
    for (double degrees : {-90.0, 0.0, 15.0, 105.0, 255.0, 420.0}) {
      const SolveResult result = SolveAngleTime(Body::Sun, TtMoment{start}, degrees);
      EXPECT_TRUE(result.Converged) << start << " " << degrees;
      most = std::max(most, result.Evaluations);
      least = std::min(least, result.Evaluations);
    }
    const SolveResult result = SolveAngleTime(Body::Moon, TtMoment{start}, 0);
    EXPECT_TRUE(result.Converged) << start;
    most = std::max(most, result.Evaluations);
    least = std::min(least, result.Evaluations);
  }
  EXPECT_LE(most, 11);
  EXPECT_GE(most, 4);
  EXPECT_GE(least, 3);
}

TEST(SolverEvaluations, ElevenWhenTheTargetIsNeverMet) {
  // A NaN target leaves every remaining angle NaN, which never passes the 1e-8 test.
  for (Body body : {Body::Sun, Body::Moon}) {
    const SolveResult result = SolveAngleTime(body, TtMoment{8766}, std::nan(""));
    EXPECT_EQ(result.Evaluations, 11);
    EXPECT_FALSE(result.Converged);
  }
}

struct ReferenceEvent {
  std::string Line;
  Body Kind;
  double Degrees;
  int Year, Month, Day, Hour, Minute;
};

std::vector<ReferenceEvent> ReadEvents(const std::string& path) {
  std::vector<ReferenceEvent> events;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind;
    char dash1, dash2, colon;
    ReferenceEvent e{line, Body::Sun, 0, 0, 0, 0, 0, 0};
    fields >> kind >> e.Degrees >> e.Year >> dash1 >> e.Month >> dash2 >> e.Day >> e.Hour >> colon >> e.Minute;
    if (!fields || dash1 != '-' || dash2 != '-' || colon != ':' || (kind != "sun" && kind != "moon")) {
      ADD_FAILURE() << "unreadable line: " << line;
      continue;
    }
    e.Kind = kind == "sun" ? Body::Sun : Body::Moon;
    events.push_back(e);
  }
  return events;
}

TEST(SolveAngleTime, PublishedEquinoxesSolsticesAndNewMoonsOf2024) {
  const auto events = ReadEvents(NONGLI_TEST_DATA_DIR "/events_2024.txt");
  ASSERT_GE(events.size(), 8u);
  double worst = 0;
  std::string worstLine;
  for (const auto& e : events) {
    const double expected = LocalToUt(e.Year, e.Month, e.Day, e.Hour, e.Minute);
    const double found = TtToUt(Solve(e.Kind, expected - 20, e.Degrees));
    const double minutes = std::fabs(found - expected) * 1440;
    EXPECT_LE(minutes, 2) << e.Line;
    if (minutes > worst) {
      worst = minutes;
      worstLine = e.Line;
    }
  }
  std::cout << "worst deviation " << worst << " min: " << worstLine << "\n";
}

}  // namespace
}  // namespace nongli
