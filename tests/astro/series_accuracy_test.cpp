// The engine evaluates the series by angle additions, partly in double precision; here each
// series is evaluated again the plain way, every term with the C library's sinl or cosl of its
// own argument in extended precision, at thousands of instants from -4712 to 9999 and a few far
// beyond, and the longitudes they make must agree to 1e-15 of their size. A longitude is taken
// as at least one turn, since an angle near zero is no more precise than any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/angle.h"
#include "astro/moon.h"
#include "astro/series_terms.h"
#include "astro/sun.h"

namespace nongli {
namespace {

using namespace series;

constexpr long double ArcsecondsPerRadian = 206264.80624709635515L;
constexpr long double NutationUnitsPerRadian = 2062648062.4709635515L;
constexpr long double Bound = 1e-15L;

// J2000 days of TT from -4712-01-01 to 9999-12-31, and some far outside (where the engine takes
// its other roads).
std::vector<double> Instants() {
  std::vector<double> instants;
  const double first = -2451545.0 - 365, last = 2930000.0;
  constexpr int Count = 4000;
  for (int i = 0; i < Count; ++i) {
    // Spread evenly with a step that never repeats a phase of the series.
    instants.push_back(first + (last - first) * (i + 0.6180339887 * (i % 7) / 7) / Count);
  }
  for (double t : {0.0, 1e-3, -16.6, 8766.0, -36525.0, 36525.0, -3e7, 3e7, -1e9, 1e9}) instants.push_back(t);
  return instants;
}

long double PlainEarthSum(int series, double tau) {
  long double sum = 0;
  for (const EarthTerm& term : EarthTables[series]) {
    sum += term.A.Value() * std::cos(term.B.Value() + term.C.Value() * static_cast<long double>(tau));
  }
  return sum;
}

long double PlainMoonSum(int series, double T) {
  const long double t = T;
  long double sum = 0;
  for (const MoonTerm& term : MoonTables[series]) {
    const long double* b = term.Arg.B;
    sum += term.A * std::sin(b[0] + b[1] * t + b[2] * t * t + b[3] * t * t * t + b[4] * t * t * t * t);
  }
  return sum;
}

long double PlainNutation(double t) {
  const long double T = t / 36525.0L;
  long double sum = 0;
  for (const NutationTerm& term : NutationTerms) {
    const long double phi = term.A0.Value() + term.A1.Value() * T + term.A2.Value() * T * T +
                            term.A3.Value() * T * T * T + term.A4.Value() * T * T * T * T;
    sum += (term.Amplitude + term.Rate * T / 10) * std::sin(phi);
  }
  return sum / NutationUnitsPerRadian;
}

// The heliocentric longitude before its reduction, from the six sums.
long double EarthLongitude(const long double (&S)[6], double tau) {
  long double l = 0, power = 1;
  for (int k = 0; k < 6; ++k, power *= tau) l += S[k] * power;
  return l;
}

// The Moon's longitude before its reduction: the mean longitude plus the periodic part.
long double MoonLongitude(const long double (&S)[3], double T) {
  const long double t = T;
  const long double mean = 3.81034392032L + 8399.68473021L * t - 0.0000331919929753L * t * t +
                           0.0000000320170955005L * t * t * t - 0.000000000153637455544L * t * t * t * t;
  return mean + (S[0] + S[1] * t + S[2] * t * t) / ArcsecondsPerRadian;
}

long double RelativeToLongitude(long double value, long double reference, long double longitude) {
  return std::fabs(value - reference) / std::max(std::fabs(longitude), TwoPi);
}

struct Worst {
  long double Relative = 0;
  double At = 0;
  void Take(long double relative, double t) {
    if (relative > Relative) {
      Relative = relative;
      At = t;
    }
  }
};

TEST(SeriesAccuracy, EarthLongitudeAgreesWithThePlainSums) {
  Worst worst;
  for (double t : Instants()) {
    const double tau = t / 365250;
    long double fast[6], plain[6];
    for (int k = 0; k < 6; ++k) {
      fast[k] = SumEarthSeries(static_cast<EarthSeries>(k), tau);
      plain[k] = PlainEarthSum(k, tau);
    }
    const long double reference = EarthLongitude(plain, tau);
    worst.Take(RelativeToLongitude(EarthLongitude(fast, tau), reference, reference), t);
  }
  std::printf("Earth longitude: worst relative error %.3Lg at t = %.1f\n", worst.Relative, worst.At);
  EXPECT_LE(worst.Relative, Bound) << "at t = " << worst.At;
}

// The latitude enters only through cos b in the aberration, where 1e-17 rad is nothing; the
// bound is there to catch a wrong term, which would be off by 1e-9 or more.
TEST(SeriesAccuracy, EarthLatitudeAgreesWithThePlainSums) {
  long double worst = 0;
  for (double t : Instants()) {
    const double tau = t / 365250;
    if (std::fabs(tau) > 20) continue;  // the plain sums themselves lose the latitude's digits
    const long double fast = SumEarthSeries(EarthSeries::B0, tau) + SumEarthSeries(EarthSeries::B1, tau) * tau;
    const long double plain = PlainEarthSum(6, tau) + PlainEarthSum(7, tau) * tau;
    worst = std::max(worst, std::fabs(fast - plain));
  }
  EXPECT_LE(worst, 1e-17L);
}

// The nutation is added to the Sun's longitude: its error counts against that longitude (the
// Earth's, unreduced). Its arguments are rounded to double before their sines, as they always
// were: far from J2000 that, not the sine, limits it.
TEST(SeriesAccuracy, NutationAgreesWithThePlainSum) {
  Worst worst;
  for (double t : Instants()) {
    long double plain[6];
    for (int k = 0; k < 6; ++k) plain[k] = PlainEarthSum(k, t / 365250);
    worst.Take(RelativeToLongitude(Nutation(t), PlainNutation(t), EarthLongitude(plain, t / 365250)), t);
  }
  std::printf("Nutation: worst error relative to the longitude %.3Lg at t = %.1f\n", worst.Relative, worst.At);
  EXPECT_LE(worst.Relative, Bound) << "at t = " << worst.At;
}

TEST(SeriesAccuracy, MoonLongitudeAgreesWithThePlainSums) {
  Worst worst;
  for (double t : Instants()) {
    const double T = t / 36525;
    long double fast[3], plain[3];
    for (int k = 0; k < 3; ++k) {
      fast[k] = SumMoonSeries(static_cast<MoonSeries>(k), T);
      plain[k] = PlainMoonSum(k, T);
    }
    const long double reference = MoonLongitude(plain, T);
    worst.Take(RelativeToLongitude(MoonLongitude(fast, T), reference, reference), t);
  }
  std::printf("Moon longitude: worst relative error %.3Lg at t = %.1f\n", worst.Relative, worst.At);
  EXPECT_LE(worst.Relative, Bound) << "at t = " << worst.At;
}

// Each series on its own, within two years of J2000, where the arguments are small and the
// plain sums are good to a few units in the last place of an extended value: a wrong term or a
// lost digit anywhere shows here even when it would hide in a longitude of thousands of
// radians, or behind a factor T^2.
TEST(SeriesAccuracy, EachSeriesNearJ2000) {
  for (double t = -730; t <= 730; t += 1.37) {
    for (int k = 0; k < 8; ++k) {
      const long double plain = PlainEarthSum(k, t / 365250);
      const long double error = std::fabs(SumEarthSeries(static_cast<EarthSeries>(k), t / 365250) - plain);
      ASSERT_LE(error, 1e-17L * (1 + std::fabs(plain))) << "Earth series " << k << " at t = " << t;
    }
    for (int k = 0; k < 3; ++k) {
      // Arcseconds: 1e-12" is 5e-18 rad.
      const long double error =
          std::fabs(SumMoonSeries(static_cast<MoonSeries>(k), t / 36525) - PlainMoonSum(k, t / 36525));
      ASSERT_LE(error, 1e-12L) << "Moon series " << k << " at t = " << t;
    }
  }
}

}  // namespace
}  // namespace nongli
