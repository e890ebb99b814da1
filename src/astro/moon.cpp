// The Moon's longitude from truncated ELP-2000/82 series with a precession correction.
#include "astro/moon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include "astro/angle.h"
#include "astro/series_terms.h"
#include "astro/trig.h"

namespace nongli::inline v2 {

namespace {

using namespace series;

constexpr int SeriesCount = 3;

// How the terms are evaluated, worked out by the compiler from the tables.
//
// The sines and cosines of D, M, M' and F are computed once and each term's from them by
// angle addition, as the rotation e^(i arg) = e^(iD)^a e^(iM)^b e^(iM')^c e^(iF)^d.
//
// The five terms of 600" and more (M', 2D - M', 2D, 2M', M) are evaluated in extended
// precision, from the extended sines and cosines of D, M and M', each term as straight-line
// code. All smaller terms are evaluated in double: a double's relative error of about 1e-16,
// a few times over, makes under 2e-13" (1e-18 rad) on their sum, far below a double's last
// bit on the longitude. Their arguments are split as X + Y with X = a D + d F and Y = b M +
// c M'; the distinct X and Y are products of powers, and sin(X + Y) = sin X cos Y + cos X
// sin Y; a term with pi added changes sign.
//
// The four written-out terms have two distinct polynomials beyond b0: each polynomial's sine
// and cosine is computed once, in double from its extended value split in two, and
// sin(b0 + y) again by angle addition with the sine and cosine of the constant b0.
constexpr int MaxPower = 4;
constexpr long double ExtendedAmplitude = 600;

enum FundamentalIndex { OfD, OfM, OfMp, OfF };

struct ExtendedTerm {
  ExtendedPair A;  // arcseconds, negated for a term with pi added
  int Multiples[3];  // of D, M, M'
};

struct DoubleTerm {
  double A;
  int X, Y;  // indices of its rotations
};

struct WrittenTerm {
  double SinB0, CosB0;  // times the amplitude
  int Shape;            // index of its polynomial beyond b0
};

// Distinct pairs of multiples.
struct MultiplesList {
  int Count = 0;
  int Multiples[32][2]{};
  constexpr int Find(int first, int second) {
    for (int i = 0; i < Count; ++i)
      if (Multiples[i][0] == first && Multiples[i][1] == second) return i;
    Multiples[Count][0] = first;
    Multiples[Count][1] = second;
    return Count++;
  }
};

struct MoonPlan {
  int ExtendedCount = 0;  // all in ML0
  ExtendedTerm Extended[8]{};
  MultiplesList DoubleX, DoubleY;  // X: of D and F; Y: of M and M'
  int DoubleBegin[SeriesCount + 1]{};
  DoubleTerm Doubles[64]{};
  int WrittenBegin[SeriesCount + 1]{};
  WrittenTerm Written[4]{};
  int ShapeCount = 0;
  ExtendedPair Shapes[2][4]{};  // b1..b4
  bool Valid = true;            // every extended term in ML0, without F, multiples within 2

  constexpr MoonPlan() {
    int doubles = 0, written = 0;
    for (int series = 0; series < SeriesCount; ++series) {
      DoubleBegin[series] = doubles;
      WrittenBegin[series] = written;
      for (const MoonTerm& term : MoonTables[series]) {
        const Argument& arg = term.Arg;
        if (arg.Written) {
          int shape = 0;
          while (shape < ShapeCount && !SameShape(Shapes[shape], arg)) ++shape;
          if (shape == ShapeCount) {
            for (int k = 1; k < 5; ++k) Shapes[ShapeCount][k - 1] = arg.B[k];
            ++ShapeCount;
          }
          long double sinB0 = 0, cosB0 = 0;
          ConstantSinCos(arg.B[0], sinB0, cosB0);
          Written[written++] = {static_cast<double>(term.A * sinB0), static_cast<double>(term.A * cosB0), shape};
          continue;
        }
        const long double a = arg.HalfTurn ? -term.A : term.A;
        const int* n = arg.Multiples;
        if (term.A >= ExtendedAmplitude || term.A <= -ExtendedAmplitude) {
          Valid = Valid && series == 0 && ExtendedCount < 8 && n[OfF] == 0;
          for (int k = 0; k < 3; ++k) Valid = Valid && n[k] >= -2 && n[k] <= 2;
          Extended[ExtendedCount++] = {a, {n[OfD], n[OfM], n[OfMp]}};
        } else {
          Doubles[doubles++] = {static_cast<double>(a), DoubleX.Find(n[OfD], n[OfF]), DoubleY.Find(n[OfM], n[OfMp])};
        }
      }
    }
    DoubleBegin[SeriesCount] = doubles;
    WrittenBegin[SeriesCount] = written;
  }

  static constexpr bool SameShape(const ExtendedPair (&shape)[4], const Argument& arg) {
    for (int k = 1; k < 5; ++k)
      if (shape[k - 1].Value() != arg.B[k]) return false;
    return true;
  }
};

constexpr MoonPlan Plan;
static_assert(Plan.Valid && Plan.DoubleBegin[SeriesCount] <= 64 && Plan.WrittenBegin[SeriesCount] <= 4 &&
              Plan.ShapeCount == 2);

constexpr bool MultiplesWithinPowers() {
  for (const auto& table : MoonTables)
    for (const MoonTerm& term : table)
      for (int m : term.Arg.Multiples)
        if (m < -MaxPower || m > MaxPower) return false;
  return true;
}
static_assert(MultiplesWithinPowers());


// The rotations by 1 and 2 times D, M and M', extended.
struct ExtendedPowers {
  Rotation P[3][2];

  template <int Which, int N>
  Rotation Power() const {
    static_assert(N != 0 && N >= -2 && N <= 2);
    const Rotation& r = P[Which][(N < 0 ? -N : N) - 1];
    if constexpr (N < 0) {
      return {r.C, -r.S};
    } else {
      return r;
    }
  }
};

// Whether an extended term turns by any of the fundamentals from K on.
template <int I, int K>
constexpr bool TurnsFrom() {
  for (int k = K; k < 3; ++k)
    if (Plan.Extended[I].Multiples[k] != 0) return true;
  return false;
}

// The rotation of an extended term: the product of the powers it has, in the order D, M, M'.
template <int I, int K = 0>
Rotation ExtendedRotation(const ExtendedPowers& p) {
  static_assert(TurnsFrom<I, K>());
  constexpr int n = Plan.Extended[I].Multiples[K];
  if constexpr (n == 0) {
    return ExtendedRotation<I, K + 1>(p);
  } else if constexpr (TurnsFrom<I, K + 1>()) {
    return p.Power<K, n>() * ExtendedRotation<I, K + 1>(p);
  } else {
    return p.Power<K, n>();
  }
}

template <size_t... I>
long double SumExtended(const ExtendedPowers& p, std::index_sequence<I...>) {
  long double sum = 0;
  ((sum = sum + Plan.Extended[I].A.Value() * ExtendedRotation<I>(p).S), ...);
  return sum;
}

// A rotation in double as (cos, sin).
DoublePair CosSin(const Rotation& r) { return DoublePair{static_cast<double>(r.C), static_cast<double>(r.S)}; }


// The rotations by -4..4 times an angle in double, from those by 1 and 2.
struct DoublePowers {
  DoublePair P[2 * MaxPower + 1];
  DoublePowers(DoublePair one, DoublePair two) {
    const DoublePair three = RotatedBy(two, one), four = RotatedBy(two, two);
    const DoublePair positive[MaxPower + 1] = {DoublePair{1, 0}, one, two, three, four};
    for (int n = 0; n <= MaxPower; ++n) {
      P[MaxPower + n] = positive[n];
      P[MaxPower - n] = DoublePair{positive[n][0], -positive[n][1]};
    }
  }
  DoublePair operator()(int n) const { return P[MaxPower + n]; }
};

using MoonSums = std::array<long double, SeriesCount>;

// The small terms' rotations and sums, unrolled: every index a constant.
template <size_t... X, size_t... Y>
inline void MakeRotations(DoublePair* doubleX, DoublePair* doubleY, const DoublePowers& d, const DoublePowers& m,
                          const DoublePowers& mp, const DoublePowers& f, std::index_sequence<X...>,
                          std::index_sequence<Y...>) {
  // X as (sin, cos), so that a term's sin X cos Y + cos X sin Y is the sum of the lanes of X
  // times Y.
  const auto swapped = [](DoublePair r) { return DoublePair{r[1], r[0]}; };
  ((doubleX[X] = swapped(RotatedBy(d(Plan.DoubleX.Multiples[X][0]), f(Plan.DoubleX.Multiples[X][1])))), ...);
  ((doubleY[Y] = RotatedBy(m(Plan.DoubleY.Multiples[Y][0]), mp(Plan.DoubleY.Multiples[Y][1]))), ...);
}

// A series' double terms, alternately into two accumulators so that successive additions
// overlap.
template <int Series, size_t... I>
inline double DoubleSum(const DoublePair* doubleX, const DoublePair* doubleY, std::index_sequence<I...>) {
  constexpr int first = Plan.DoubleBegin[Series];
  DoublePair sums[2] = {{0, 0}, {0, 0}};
  ((sums[I % 2] += Plan.Doubles[first + I].A * (doubleX[Plan.Doubles[first + I].X] * doubleY[Plan.Doubles[first + I].Y])),
   ...);
  const DoublePair sum = sums[0] + sums[1];
  return sum[0] + sum[1];
}

template <size_t... S>
inline void SumSeries(MoonSums& sums, long double large, const DoublePair* doubleX, const DoublePair* doubleY,
                      const double* sines, const double* cosines, std::index_sequence<S...>) {
  const auto written = [&](int series) {
    double sum = 0;
    for (int w = Plan.WrittenBegin[series]; w < Plan.WrittenBegin[series + 1]; ++w) {
      const WrittenTerm& term = Plan.Written[w];
      sum = sum + (term.SinB0 * cosines[2 + term.Shape] + term.CosB0 * sines[2 + term.Shape]);
    }
    return sum;
  };
  ((sums[S] = (S == 0 ? large : 0) +
              (DoubleSum<S>(doubleX, doubleY, std::make_index_sequence<Plan.DoubleBegin[S + 1] - Plan.DoubleBegin[S]>()) +
               written(S))),
   ...);
}

// The sines and cosines, in double, of four extended arguments, each split into a double and
// the rest: a pair at a time where the pair reduction is exact, else one by one.
void DoubleSinCos(const long double (&arguments)[4], double (&sines)[4], double (&cosines)[4]) {
  double hi[4], lo[4];
  for (int i = 0; i < 4; ++i) {
    hi[i] = static_cast<double>(arguments[i]);
    lo[i] = static_cast<double>(arguments[i] - hi[i]);
  }
  if (std::fabs(hi[0]) < PairArgumentLimit && std::fabs(hi[2]) < PairArgumentLimit &&
      std::fabs(hi[3]) < PairArgumentLimit) {
    for (int i = 0; i < 4; i += 2) {
      const SinCosPair v = PairSinCos(DoublePair{hi[i], hi[i + 1]}, DoublePair{lo[i], lo[i + 1]});
      sines[i] = v.Sin[0];
      sines[i + 1] = v.Sin[1];
      cosines[i] = v.Cos[0];
      cosines[i + 1] = v.Cos[1];
    }
  } else {
    for (int i = 0; i < 4; ++i) {
      long double sine, cosine;
      SeriesSinCos(arguments[i], sine, cosine);
      sines[i] = static_cast<double>(sine);
      cosines[i] = static_cast<double>(cosine);
    }
  }
}

MoonSums AllMoonSums(double T) {
  const long double T1 = T;
  const long double T2 = T1 * T1;
  const long double T3 = T2 * T1;
  const long double T4 = T3 * T1;
  const ExtendedPair T2Pair = T2, T3Pair = T3, T4Pair = T4;
  const auto value = [&](const long double (&b)[5]) {
    return b[0] + b[1] * T + b[2] * T2Pair.Value() + b[3] * T3Pair.Value() + b[4] * T4Pair.Value();
  };

  // D, M and M', extended.
  ExtendedPowers p;
  const long double extendedArguments[3] = {value(D.B), value(M.B), value(Mp.B)};
  for (int k = 0; k < 3; ++k) {
    Rotation& one = p.P[k][0];
    SeriesSinCos(extendedArguments[k], one.S, one.C);
    p.P[k][1] = one * one;
  }
  const long double large = SumExtended(p, std::make_index_sequence<Plan.ExtendedCount>());

  // In double: F and the written-out polynomials beyond b0, in two pairs, of which the second
  // lane of the first is idle.
  const long double doubleArguments[4] = {
      value(F.B), 0,
      Plan.Shapes[0][0].Value() * T + Plan.Shapes[0][1].Value() * T2Pair.Value() +
          Plan.Shapes[0][2].Value() * T3Pair.Value() + Plan.Shapes[0][3].Value() * T4Pair.Value(),
      Plan.Shapes[1][0].Value() * T + Plan.Shapes[1][1].Value() * T2Pair.Value() +
          Plan.Shapes[1][2].Value() * T3Pair.Value() + Plan.Shapes[1][3].Value() * T4Pair.Value()};
  double sines[4], cosines[4];
  DoubleSinCos(doubleArguments, sines, cosines);

  // The small terms' rotations in double.
  const DoublePair f1 = {cosines[0], sines[0]};
  const DoublePowers dd(CosSin(p.P[0][0]), CosSin(p.P[0][1])), md(CosSin(p.P[1][0]), CosSin(p.P[1][1])),
      mpd(CosSin(p.P[2][0]), CosSin(p.P[2][1])), fd(f1, RotatedBy(f1, f1));
  DoublePair doubleX[Plan.DoubleX.Count], doubleY[Plan.DoubleY.Count];
  MakeRotations(doubleX, doubleY, dd, md, mpd, fd, std::make_index_sequence<Plan.DoubleX.Count>(),
                std::make_index_sequence<Plan.DoubleY.Count>());

  MoonSums sums{};
  SumSeries(sums, large, doubleX, doubleY, sines, cosines, std::make_index_sequence<SeriesCount>());
  return sums;
}

constexpr long double ArcsecondsPerRadian = 206264.80624709635515L;

// Precession in longitude, arcseconds per millennium^k for k = 1..7.
constexpr long double PrecessionTerms[] = {50287.92262L, 111.24406L, 0.07699L, -0.23479L,
                                           -0.00178L,    0.00018L,   0.00001L};
constexpr long double PrecessionLinear = 2.9965L;

}  // namespace

long double SumMoonSeries(MoonSeries series, double T) { return AllMoonSums(T)[static_cast<int>(series)]; }

double MoonGeocentric(double t) {
  const double T = t / 36525;
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double T4 = T3 * T;
  const MoonSums sums = AllMoonSums(T);
  const long double s0 = sums[0], s1 = sums[1], s2 = sums[2];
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

}  // namespace nongli::inline v2
