// The Moon's longitude from truncated ELP-2000/82 series with a precession correction.
#include "astro/moon.h"

#include <cmath>
#include <array>
#include <cstddef>
#include <span>

#include "astro/angle.h"
#include "astro/trig.h"

namespace nongli {

namespace {

// The argument of a term: b0 + b1 T + b2 T^2 + b3 T^3 + b4 T^4, radians, T in centuries.
struct Argument {
  long double B[5];
};

constexpr Argument operator+(const Argument& x, const Argument& y) {
  Argument r{};
  for (int k = 0; k < 5; ++k) r.B[k] = x.B[k] + y.B[k];
  return r;
}

constexpr Argument operator-(const Argument& x, const Argument& y) {
  Argument r{};
  for (int k = 0; k < 5; ++k) r.B[k] = x.B[k] - y.B[k];
  return r;
}

constexpr Argument operator*(int n, const Argument& x) {
  Argument r{};
  for (int k = 0; k < 5; ++k) r.B[k] = n * x.B[k];
  return r;
}

constexpr Argument Polynomial(long double b0, long double b1, long double b2, long double b3, long double b4) {
  return {{b0, b1, b2, b3, b4}};
}

// Fundamental arguments: the Moon's mean elongation, the Sun's mean anomaly, the Moon's
// mean anomaly and its argument of latitude.
constexpr Argument D = Polynomial(5.1984668216L, 7771.377145092L, -0.000033094061L, 0.000000031973462L,
                                  -0.00000000015436468L);
constexpr Argument M = Polynomial(-0.0431256817L, 628.3019552485L, -0.0000026638815L, 0.00000000061639211L,
                                  -0.000000000054439728L);
constexpr Argument Mp = Polynomial(2.3555545723L, 8328.6914247251L, 0.00015231275L, 0.00000025041111L,
                                   -0.0000000011863391L);
constexpr Argument F = Polynomial(1.62790524475L, 8433.4661576405L, -0.000064021295L, -0.0000000049499477L,
                                  0.0000000000202167305L);
constexpr Argument PiArg = Polynomial(Pi, 0, 0, 0, 0);

// A in arcseconds (per century^k in MLk).
struct MoonTerm {
  long double A;
  Argument Arg;
};

constexpr MoonTerm ML0Terms[] = {
    {22639.58588L, Mp},
    {4586.4383203L, 2 * D - Mp},
    {2369.9139357L, 2 * D},
    {769.0257187L, 2 * Mp},
    {-666.4175399L, M},
    {-411.5957339L, 2 * F},
    {211.6555524L, 2 * D - 2 * Mp},
    {205.435953L, 2 * D - M - Mp},
    {191.9561973L, 2 * D + Mp},
    {164.7286185L, 2 * D - M},
    {-147.3213842L, M - Mp},
    {-124.9881185L, D},
    {-109.3803637L, M + Mp},
    {55.1770578L, 2 * D - 2 * F},
    {-45.0996092L, Mp + 2 * F},
    {39.533301L, Mp - 2 * F},
    {38.4298346L, 4 * D - Mp},
    {36.1238141L, 3 * Mp},
    {30.7725751L, 4 * D - 2 * Mp},
    {-28.3971008L, 2 * D + M - Mp},
    {-24.3582283L, 2 * D + M},
    {-18.5847068L, D - Mp},
    {17.9544674L, D + M},
    {14.5302779L, 2 * D + Mp - M},
    {14.3796974L, 2 * D + 2 * Mp},
    {14.2514576L, Polynomial(-24.081036632L, -2.3011998397L, 0.00015231275L, 0.00000025041111L, -0.0000000011863391L)},
    {13.8990596L, 4 * D},
    {13.1940636L, 2 * D - 3 * Mp},
    {-9.6790568L, M - 2 * Mp},
    {-9.3658635L, 2 * D + 2 * F - Mp},
    {8.6055318L, 2 * D - M - 2 * Mp},
    {-8.4530982L, D + Mp},
    {8.0501724L, 2 * D - 2 * M},
    {-7.6301553L, M + 2 * Mp},
    {-7.4474952L, 2 * M},
    {7.3712011L, 2 * D - 2 * M - Mp},
    {7.06299L, Polynomial(0.9591375719L, 33.7570471374L, -0.000030829302L, -0.000000036967043L, 0.00000000017385419L)},
    {-6.3831491L, 2 * D + Mp - 2 * F},
    {-5.7416071L, 2 * D + 2 * F},
    {4.3740095L, 4 * D - M - Mp},
    {-3.9976134L, 2 * Mp + 2 * F},
    {-3.2096876L, 3 * D - Mp},
    {-2.9145404L, 2 * D + M + Mp},
    {2.731889L, 4 * D - M - 2 * Mp},
    {-2.5679459L, 2 * M - Mp},
    {-2.521199L, 2 * D + 2 * M - Mp},
    {2.4888871L, 2 * D + M - 2 * Mp},
    {2.1460741L, 2 * D - M - 2 * F},
    {1.977727L, 4 * D + Mp},
    {1.9336825L, 4 * Mp},
    {1.8707647L, 4 * D - M},
    {-1.7529659L, D - 2 * Mp},
    {-1.4371624L, 2 * D + M - 2 * F},
    {-1.3725701L, 2 * Mp - 2 * F},
    {1.2618162L, D + M + Mp},
};

constexpr MoonTerm ML1Terms[] = {
    {1.6768L, M},
    {0.51642L, 2 * D - M - Mp + PiArg},
    {0.41383L, 2 * D - M + PiArg},
    {0.37115L, Mp - M + PiArg},
    {0.2756L, M + Mp},
    {0.2459863L, Polynomial(-25.6198212459L, -2.3011998397L, 0.00015231275L, 0.00000025041111L, -0.0000000011863391L)},
    {0.07118L, 2 * D + M - Mp},
    {0.06128L, 2 * D + M},
};

constexpr MoonTerm ML2Terms[] = {
    {0.00487L, M},
    {0.00228L, Polynomial(-27.1705318325L, -2.3011998397L, 0.00015231275L, 0.00000025041111L, -0.0000000011863391L)},
    {0.0015L, 2 * D - M - Mp + PiArg},
};

// The same terms with their extended constants held as pairs of doubles (see ExtendedPair).
struct PackedMoonTerm {
  ExtendedPair A;
  ExtendedPair B[5];
};

template <size_t N>
constexpr std::array<PackedMoonTerm, N> Pack(const MoonTerm (&terms)[N]) {
  std::array<PackedMoonTerm, N> packed{};
  for (size_t i = 0; i < N; ++i) {
    packed[i].A = terms[i].A;
    for (int k = 0; k < 5; ++k) packed[i].B[k] = terms[i].Arg.B[k];
  }
  return packed;
}

constexpr auto ML0Packed = Pack(ML0Terms);
constexpr auto ML1Packed = Pack(ML1Terms);
constexpr auto ML2Packed = Pack(ML2Terms);
constexpr std::span<const PackedMoonTerm> MoonTables[] = {ML0Packed, ML1Packed, ML2Packed};

constexpr long double ArcsecondsPerRadian = 206264.80624709635515L;

// Precession in longitude, arcseconds per millennium^k for k = 1..7.
constexpr long double PrecessionTerms[] = {50287.92262L, 111.24406L, 0.07699L, -0.23479L,
                                           -0.00178L,    0.00018L,   0.00001L};
constexpr long double PrecessionLinear = 2.9965L;

}  // namespace

long double SumMoonSeries(MoonSeries series, double T) {
  const long double T1 = T;
  const long double T2 = T1 * T1;
  const long double T3 = T2 * T1;
  const long double T4 = T3 * T1;
  const ExtendedPair T2Pair = T2, T3Pair = T3, T4Pair = T4;
  long double sum = 0;
  for (const PackedMoonTerm& term : MoonTables[static_cast<int>(series)]) {
    const ExtendedPair* b = term.B;
    const long double argument = b[0].Value() + b[1].Value() * T + b[2].Value() * T2Pair.Value() +
                                 b[3].Value() * T3Pair.Value() + b[4].Value() * T4Pair.Value();
    sum = sum + term.A.Value() * SeriesSin(argument);
  }
  return sum;
}

double MoonGeocentric(double t) {
  const double T = t / 36525;
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double T4 = T3 * T;
  const long double s0 = SumMoonSeries(MoonSeries::ML0, T);
  const long double s1 = SumMoonSeries(MoonSeries::ML1, T);
  const long double s2 = SumMoonSeries(MoonSeries::ML2, T);
  const double periodic = (s0 + s1 * T + s2 * T2) / ArcsecondsPerRadian;
  const double meanLongitude = 3.81034392032L + 8399.68473021L * T - 0.0000331919929753L * T2 +
                               0.0000000320170955005L * T3 - 0.000000000153637455544L * T4;
  const double longitude = static_cast<double>(NormalizeAngle(meanLongitude + periodic));
  return PrecessionCorrection(longitude, t);
}

double PrecessionCorrection(double longitude, double t) {
  const double tau = t / 365250;
  double power = 1;
  double sum = 0;
  for (long double c : PrecessionTerms) {
    power = power * tau;
    sum = c * power + sum;
  }
  return static_cast<double>(NormalizeAngle(longitude + (PrecessionLinear * tau + sum) / ArcsecondsPerRadian));
}

}  // namespace nongli
