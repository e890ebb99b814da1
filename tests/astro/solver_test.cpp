#include "astro/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "astro/time.h"

namespace nongli {
namespace {

constexpr double Radian = std::numbers::pi / 180;

// Distance of a remaining angle from the event, counting just-past (near 2pi) as negative.
double FromEvent(double remaining) { return remaining > 1 ? remaining - 2 * std::numbers::pi : remaining; }

double Target(double degrees) { return static_cast<double>(Pi * degrees / 180); }

// UTC+8 civil moment as a UT J2000 day.
double LocalToUt(int year, int month, int day, int hour, int minute) {
  const long double noonUt = CalendarToJulianDay(year, month, day) - 0.00000115741L;
  return static_cast<double>(noonUt - 2451545 - 0.5L + (hour + minute / 60.0L) / 24 - 8.0L / 24);
}

double TtToUt(double t) { return t - DeltaTDays(t); }

TEST(SolveAngleTime, MinusNinetyDegreesIsTheDecemberSolstice) {
  const double start = LocalToUt(2024, 11, 25, 0, 0);
  const double t = SolveAngleTime(SunKind, start, -90);
  EXPECT_LT(std::fabs(FromEvent(AngleToTarget(SunKind, t, Target(270)))), 1e-8);
  EXPECT_NEAR(t, SolveAngleTime(SunKind, start, 270), 1e-6);
  EXPECT_NEAR(TtToUt(t), LocalToUt(2024, 12, 21, 17, 21), 2.0 / 1440);
}

TEST(SolveAngleTime, FourHundredTwentyDegreesIsSixty) {
  const double start = LocalToUt(2024, 5, 1, 0, 0);
  const double t = SolveAngleTime(SunKind, start, 420);
  EXPECT_LT(std::fabs(FromEvent(AngleToTarget(SunKind, t, Target(60)))), 1e-8);
  EXPECT_NEAR(t, SolveAngleTime(SunKind, start, 60), 1e-6);
  EXPECT_GT(t, start);
  EXPECT_LT(t, start + 30);
}

// Finds a moment at which the Moon-minus-Sun elongation is exactly 0: bisect the new moon
// down to adjacent doubles, then look at the neighbours. Near J2000 one step of t moves the
// elongation by less than one unit of the longitudes, so exact equality occurs.
double ExactNewMoonNear(double start) {
  double before = start;
  double after = SolveAngleTime(MoonKind, start, 0) + 1e-3;
  while (std::nextafter(before, after) < after) {
    const double middle = before + (after - before) / 2;
    if (middle <= before || middle >= after) break;
    (AngleToTarget(MoonKind, middle, 0) < 1 ? before : after) = middle;
  }
  double t = before;
  for (int i = 0; i < 200; ++i, t = std::nextafter(t, -1e9)) {
    if (AngleToTarget(MoonKind, t, 0) == 0) return t;
  }
  return std::nan("");
}

TEST(SolveAngleTime, StartExactlyAtTheEventReturnsTheStart) {
  const double exact = ExactNewMoonNear(0);
  ASSERT_FALSE(std::isnan(exact)) << "no moment with an elongation of exactly 0 found";
  EXPECT_EQ(SolveAngleTime(MoonKind, exact, 0), exact);
}

struct NextCase {
  int Kind;
  double Target;
  double MinGap, MaxGap;  // days to the next occurrence
};

TEST(SolveAngleTime, StartJustAfterAnEventFindsTheNextOne) {
  const NextCase cases[] = {
      {SunKind, 0, 365.0, 365.5}, {SunKind, 270, 365.0, 365.5}, {MoonKind, 0, 29.2, 29.9}, {2, 0, 29.2, 29.9}};
  for (const auto& c : cases) {
    for (double start : {-36525.0, 0.0, 8766.0, 20000.0}) {
      const double event = SolveAngleTime(c.Kind, start, c.Target);
      const double next = SolveAngleTime(c.Kind, event + 1e-6, c.Target);
      EXPECT_GT(next - event, c.MinGap) << c.Kind << " " << start;
      EXPECT_LT(next - event, c.MaxGap) << c.Kind << " " << start;
    }
  }
}

TEST(SolveAngleTime, AnyNonzeroKindIsTheMoon) {
  for (double t : {-1000.5, 0.0, 8766.0}) {
    EXPECT_EQ(AngleToTarget(2, t, 0.3), AngleToTarget(MoonKind, t, 0.3));
    EXPECT_EQ(AngleToTarget(-1, t, 0.3), AngleToTarget(MoonKind, t, 0.3));
    EXPECT_EQ(SolveAngleTime(2, t, 0), SolveAngleTime(MoonKind, t, 0));
  }
}

// Over two centuries of solar terms and new moons, every search converges onto the first
// crossing at or after its start, with the remaining angle within 1e-8 rad.
TEST(SolveAngleTime, ConvergesOntoTheFirstCrossing) {
  for (double start = -36525; start < 36525; start += 331.7) {
    for (double degrees = -90; degrees < 270; degrees += 105) {
      const double t = SolveAngleTime(SunKind, start, degrees);
      EXPECT_LT(std::fabs(FromEvent(AngleToTarget(SunKind, t, Target(degrees)))), 1e-8) << start << " " << degrees;
      EXPECT_GE(t, start - 1e-6);
      EXPECT_LT(t, start + 366);
    }
    const double t = SolveAngleTime(MoonKind, start, 0);
    EXPECT_LT(std::fabs(FromEvent(AngleToTarget(MoonKind, t, 0))), 1e-8) << start;
    EXPECT_GE(t, start - 1e-6);
    EXPECT_LT(t, start + 30);
  }
}

struct ReferenceEvent {
  std::string Line;
  int Kind;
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
    ReferenceEvent e{line, 0, 0, 0, 0, 0, 0, 0};
    fields >> kind >> e.Degrees >> e.Year >> dash1 >> e.Month >> dash2 >> e.Day >> e.Hour >> colon >> e.Minute;
    if (!fields || dash1 != '-' || dash2 != '-' || colon != ':') {
      ADD_FAILURE() << "unreadable line: " << line;
      continue;
    }
    e.Kind = kind == "sun" ? SunKind : MoonKind;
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
    const double found = TtToUt(SolveAngleTime(e.Kind, expected - 20, e.Degrees));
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
