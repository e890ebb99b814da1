// Earth's heliocentric position (VSOP87D, truncated), aberration and nutation in longitude.
#include "astro/sun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

#include "astro/angle.h"
#include "astro/series_terms.h"
#include "astro/trig.h"

namespace nongli::inline v2 {

namespace {

using namespace series;

constexpr int SeriesCount = 8;

// How the terms are evaluated, worked out by the compiler from the tables.
//
// Terms with C = 0 are constants. The largest periodic terms go with the Earth's mean motion
// (L0 term 2) and its multiples 2 and 3 (L0 terms 3 and 17 and their kin in L1 to L4 and B0):
// their sines and cosines come from one extended reduction and angle additions, A cos(B + x)
// being (A cos B) cos x - (A sin B) sin x. Every other term has an amplitude below 4e-5 rad
// (times tau^k): it is evaluated in double, from the sine and cosine of its frequency times
// tau, the frequencies shared between series computed once, two at a time; its error, below
// 1e-20 rad, is far under the last bit of the extended sums.
constexpr long double MeanMotion = 6283.0758499914L;
constexpr int MaxHarmonic = 3;

struct ExtendedTerm {
  int Harmonic;          // 1..3: the term's frequency is that multiple of the mean motion
  ExtendedPair P, Q;     // A cos B and A sin B
};

struct DoubleTerm {
  DoublePair Coefficients;  // A cos B and -A sin B, against the frequency's cosine and sine
  int Rotation;             // index of the frequency's rotation
};

// A frequency's rotation from two others: VSOP87's frequencies are integer combinations of
// the planets' mean motions, and 39 of the 55 in the tables (besides the mean motion's
// harmonics) are, to their last decimal, the sum or difference of two others. e^(i(a +- b) tau) = e^(ia tau) e^(+-ib tau) costs a product
// instead of a sine and a cosine. Using the constants' binary values for a +- b moves the
// argument by under 1e-14 rad even 8 millennia away, and each product adds a rounding of a
// double: the terms' error stays below 1e-19 rad.
struct DerivedRotation {
  int Target, First, Second;
  bool Difference;
};

constexpr int Harmonic(long double c) {
  for (int h = 1; h <= MaxHarmonic; ++h)
    if (c == h * MeanMotion) return h;
  return 0;
}

struct EarthPlan {
  ExtendedPair Constant[SeriesCount]{};
  int ExtendedBegin[SeriesCount + 1]{};
  ExtendedTerm Extended[32]{};
  int DoubleBegin[SeriesCount + 1]{};
  DoubleTerm Doubles[128]{};
  // Rotations 0..2 are the mean motion's harmonics 1..3 (from the extended ones), then one per
  // distinct frequency of the double terms.
  int RotationCount = MaxHarmonic;
  // The rotations computed by sine and cosine, two at a time: their indices (the padding's is
  // RotationCount, a spare slot) and frequencies, as a 26-bit high part (whose products with
  // the 26-bit high part of tau are exact) and the rest.
  int BasisCount = 0;
  int Basis[64]{};
  double BasisHi[64]{}, BasisLo[64]{};
  // The others, in an order where each comes after its two.
  int DerivedCount = 0;
  DerivedRotation Derived[64]{};

  constexpr EarthPlan() {
    long double frequencies[MaxFrequencies]{};
    SortTerms(frequencies);
    Ways ways{};
    FindWays(frequencies, ways);
    ChooseBasis(frequencies, ways);
    OrderByLevel();
  }

 private:
  static constexpr int MaxFrequencies = 64 + MaxHarmonic;
  static constexpr int MaxWays = 8;

  // Each frequency's ways to be a sum or difference of two others.
  struct Ways {
    DerivedRotation Of[MaxFrequencies][MaxWays];
    int Count[MaxFrequencies];
  };

  // Every term to its place: a series' constant, an extended term of a harmonic of the mean
  // motion, or a double term of a frequency numbered in `frequencies`.
  constexpr void SortTerms(long double* frequencies) {
    for (int h = 1; h <= MaxHarmonic; ++h) frequencies[h - 1] = h * MeanMotion;
    int extended = 0, doubles = 0;
    for (int series = 0; series < SeriesCount; ++series) {
      long double constant = 0;
      ExtendedBegin[series] = extended;
      DoubleBegin[series] = doubles;
      for (const EarthTerm& term : EarthTables[series]) {
        const long double a = term.A.Value(), b = term.B.Value(), c = term.C.Value();
        long double sinB = 0, cosB = 0;
        ConstantSinCos(b, sinB, cosB);
        if (c == 0) {
          constant = constant + a * cosB;
        } else if (Harmonic(c) != 0) {
          Extended[extended++] = {Harmonic(c), a * cosB, a * sinB};
        } else {
          int f = MaxHarmonic;
          while (f < RotationCount && frequencies[f] != c) ++f;
          if (f == RotationCount) frequencies[RotationCount++] = c;
          Doubles[doubles++] = {DoublePair{static_cast<double>(a * cosB), static_cast<double>(-(a * sinB))}, f};
        }
      }
      Constant[series] = constant;
    }
    ExtendedBegin[SeriesCount] = extended;
    DoubleBegin[SeriesCount] = doubles;
  }

  // Found by looking up the sum and the difference of every pair among the frequencies sorted.
  constexpr void FindWays(const long double* frequencies, Ways& ways) const {
    int sorted[MaxFrequencies]{};
    for (int i = 0; i < RotationCount; ++i) {
      int j = i;
      for (; j > 0 && frequencies[sorted[j - 1]] > frequencies[i]; --j) sorted[j] = sorted[j - 1];
      sorted[j] = i;
    }
    const auto find = [&](long double c) {
      int low = 0, high = RotationCount;  // the first at or above c - tolerance
      while (low < high) {
        const int middle = (low + high) / 2;
        if (frequencies[sorted[middle]] < c - Tolerance) {
          low = middle + 1;
        } else {
          high = middle;
        }
      }
      return low < RotationCount && Same(frequencies[sorted[low]], c) ? sorted[low] : -1;
    };
    const auto add = [&](int f, const DerivedRotation& way) {
      if (f >= MaxHarmonic && f != way.First && f != way.Second && ways.Count[f] < MaxWays) {
        ways.Of[f][ways.Count[f]++] = way;
      }
    };
    for (int a = 0; a < RotationCount; ++a) {
      for (int b = 0; b < RotationCount; ++b) {
        if (frequencies[a] <= frequencies[b]) continue;
        const int sum = find(frequencies[a] + frequencies[b]);
        if (sum >= 0) add(sum, {sum, a, b, false});
        const int difference = find(frequencies[a] - frequencies[b]);
        if (difference >= 0) add(difference, {difference, a, b, true});
      }
    }
  }

  // Derive what can be derived from what is known; when nothing more can, compute the first
  // rotation still unknown, and go on.
  constexpr void ChooseBasis(const long double* frequencies, const Ways& ways) {
    bool known[MaxFrequencies]{};
    for (int h = 0; h < MaxHarmonic; ++h) known[h] = true;
    for (;;) {
      bool progress = true;
      while (progress) {
        progress = false;
        for (int f = MaxHarmonic; f < RotationCount; ++f) {
          for (int w = 0; w < ways.Count[f] && !known[f]; ++w) {
            if (known[ways.Of[f][w].First] && known[ways.Of[f][w].Second]) {
              Derived[DerivedCount++] = ways.Of[f][w];
              known[f] = progress = true;
            }
          }
        }
      }
      int f = MaxHarmonic;
      while (f < RotationCount && known[f]) ++f;
      if (f == RotationCount) break;
      known[f] = true;
      Basis[BasisCount] = f;
      BasisHi[BasisCount] = HighBits(frequencies[f]);
      BasisLo[BasisCount] = static_cast<double>(frequencies[f] - BasisHi[BasisCount]);
      ++BasisCount;
    }
    if (BasisCount % 2 != 0) Basis[BasisCount++] = RotationCount;
  }

  // Level by level (a rotation's level is one more than its two's), so that successive
  // products do not wait for each other.
  constexpr void OrderByLevel() {
    int level[MaxFrequencies + 1]{};
    for (int i = 0; i < DerivedCount; ++i) {
      const DerivedRotation& step = Derived[i];
      level[step.Target] = 1 + (level[step.First] > level[step.Second] ? level[step.First] : level[step.Second]);
    }
    for (int i = 1; i < DerivedCount; ++i) {
      for (int j = i; j > 0 && level[Derived[j - 1].Target] > level[Derived[j].Target]; --j) {
        const DerivedRotation swapped = Derived[j];
        Derived[j] = Derived[j - 1];
        Derived[j - 1] = swapped;
      }
    }
  }

  // Equal to the table's last decimal (1e-10): their binary values differ by rounding only.
  static constexpr long double Tolerance = 1e-11L;
  static constexpr bool Same(long double x, long double y) { return x - y < Tolerance && y - x < Tolerance; }

  // x rounded to 26 significant bits.
  static constexpr double HighBits(long double x) {
    if (x == 0) return 0;
    long double unit = 1;
    while (x >= unit * 0x1p26L) unit = unit * 2;
    while (x < unit * 0x1p25L) unit = unit / 2;
    return static_cast<double>(static_cast<long long>(x / unit + 0.5L) * unit);
  }
};

constexpr EarthPlan Plan;
static_assert(Plan.RotationCount < 64 && Plan.ExtendedBegin[SeriesCount] <= 32 &&
              Plan.DoubleBegin[SeriesCount] <= 128);

// Up to 26 millennia from J2000 every basis frequency times tau is within the range the pair
// reduction handles exactly; beyond, the sums are made term by term.
constexpr double PairedTauLimit = [] {
  double largest = 0;
  for (int i = 0; i < Plan.BasisCount; ++i) largest = std::max(largest, Plan.BasisHi[i] + Plan.BasisLo[i]);
  return PairArgumentLimit / largest;
}();

using EarthSums = std::array<long double, SeriesCount>;

// Every series' sum term by term, each term's cosine in extended precision.
EarthSums TermByTermSums(double tau) {
  EarthSums sums{};
  for (int series = 0; series < SeriesCount; ++series) {
    long double sum = 0;
    for (const EarthTerm& term : EarthTables[series]) {
      sum = sum + term.A.Value() * SeriesCos(term.B.Value() + term.C.Value() * tau);
    }
    sums[series] = sum;
  }
  return sums;
}

// The derived rotations, each a product of two computed before it: unrolled, every index a
// constant.
template <size_t I>
inline void Derive(DoublePair* cosSin) {
  constexpr DerivedRotation step = Plan.Derived[I];
  const DoublePair a = cosSin[step.First];
  const DoublePair b = step.Difference ? cosSin[step.Second] * DoublePair{1, -1} : cosSin[step.Second];
  cosSin[step.Target] = RotatedBy(a, b);
}

template <size_t... I>
inline void DeriveRotations(DoublePair* cosSin, std::index_sequence<I...>) {
  (Derive<I>(cosSin), ...);
}

// A series' double terms, alternately into two accumulators so that successive additions
// overlap; unrolled.
template <int Series, size_t... I>
inline double DoubleSum(const DoublePair* cosSin, std::index_sequence<I...>) {
  constexpr int first = Plan.DoubleBegin[Series];
  DoublePair sums[2] = {{0, 0}, {0, 0}};
  ((sums[I % 2] += Plan.Doubles[first + I].Coefficients * cosSin[Plan.Doubles[first + I].Rotation]), ...);
  const DoublePair sum = sums[0] + sums[1];
  return sum[0] + sum[1];
}

template <int Series, size_t... I>
inline long double ExtendedSum(const long double* sines, const long double* cosines, std::index_sequence<I...>) {
  constexpr int first = Plan.ExtendedBegin[Series];
  long double sum = Plan.Constant[Series].Value();
  ((sum = sum + (Plan.Extended[first + I].P.Value() * cosines[Plan.Extended[first + I].Harmonic] -
                 Plan.Extended[first + I].Q.Value() * sines[Plan.Extended[first + I].Harmonic])),
   ...);
  return sum;
}

template <int Series>
inline long double SeriesSum(const DoublePair* cosSin, const long double* sines, const long double* cosines) {
  constexpr int extended = Plan.ExtendedBegin[Series + 1] - Plan.ExtendedBegin[Series];
  constexpr int doubles = Plan.DoubleBegin[Series + 1] - Plan.DoubleBegin[Series];
  return ExtendedSum<Series>(sines, cosines, std::make_index_sequence<extended>()) +
         DoubleSum<Series>(cosSin, std::make_index_sequence<doubles>());
}

template <size_t... S>
inline void SumSeries(EarthSums& sums, const DoublePair* cosSin, const long double* sines, const long double* cosines,
                      std::index_sequence<S...>) {
  ((sums[S] = SeriesSum<S>(cosSin, sines, cosines)), ...);
}

EarthSums AllEarthSums(double tau) {
  if (!(std::fabs(tau) <= PairedTauLimit)) return TermByTermSums(tau);

  // The mean motion and its multiples, extended.
  long double sines[MaxHarmonic + 1], cosines[MaxHarmonic + 1];
  SeriesSinCos(MeanMotion * tau, sines[1], cosines[1]);
  sines[2] = 2 * (sines[1] * cosines[1]);
  cosines[2] = (cosines[1] - sines[1]) * (cosines[1] + sines[1]);
  sines[3] = sines[2] * cosines[1] + cosines[2] * sines[1];
  cosines[3] = cosines[2] * cosines[1] - sines[2] * sines[1];

  // The rotations of the double terms' frequencies: the harmonics from the extended ones,
  // the basis from its frequencies times tau, two at a time, as exact products of high parts
  // plus the rest (Veltkamp's split of tau into 26 + 27 bits), the others by products.
  DoublePair cosSin[Plan.RotationCount + 1];
  for (int h = 1; h <= MaxHarmonic; ++h) {
    cosSin[h - 1] = DoublePair{static_cast<double>(cosines[h]), static_cast<double>(sines[h])};
  }
  const double tauSplitter = tau * 0x1.0000002p27;  // 2^27 + 1
  const double tauHi = tauSplitter - (tauSplitter - tau);
  const double tauLo = tau - tauHi;
  for (int i = 0; i < Plan.BasisCount; i += 2) {
    const DoublePair cHi = {Plan.BasisHi[i], Plan.BasisHi[i + 1]};
    const DoublePair cLo = {Plan.BasisLo[i], Plan.BasisLo[i + 1]};
    const SinCosPair v = PairSinCos(cHi * tauHi, cHi * tauLo + cLo * tau);
    cosSin[Plan.Basis[i]] = DoublePair{v.Cos[0], v.Sin[0]};
    cosSin[Plan.Basis[i + 1]] = DoublePair{v.Cos[1], v.Sin[1]};
  }
  DeriveRotations(cosSin, std::make_index_sequence<Plan.DerivedCount>());

  EarthSums sums{};
  SumSeries(sums, cosSin, sines, cosines, std::make_index_sequence<SeriesCount>());
  return sums;
}

// 0.0001" units per radian.
constexpr long double NutationUnitsPerRadian = 2062648062.4709635515L;

// Constant of aberration, 20.49552", in radians.
constexpr long double Kappa = 0.0000993650849745411715L;

}  // namespace

long double SumEarthSeries(EarthSeries series, double tau) { return AllEarthSums(tau)[static_cast<int>(series)]; }

EclipticPosition EarthHeliocentric(double t) {
  const double tau = t / 365250;
  const double tau2 = tau * tau;
  const double tau3 = tau2 * tau;
  const double tau4 = tau3 * tau;
  const double tau5 = tau4 * tau;
  const EarthSums S = AllEarthSums(tau);
  const long double l = S[0] + S[1] * tau + S[2] * tau2 + S[3] * tau3 + S[4] * tau4 + S[5] * tau5;
  const double b = S[6] + S[7] * tau;
  return {static_cast<double>(NormalizeAngle(l)), b};
}

void Aberration(EclipticPosition& position, double t) {
  const double T = t / 36525;
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double T4 = T3 * T;
  // The Sun's mean longitude, the longitude of the Earth's perihelion, the eccentricity.
  const double sunMean = 4.89506311081711025L + 628.331966747567499L * T + 0.00000529188716126586312L * T2 +
                         0.000000000349548226952059758L * T3 - 0.000000000114073807319890822L * T4;
  const double perihelion = 1.796595680777785017L + 0.03001023835634169934L * T + 0.00000802851455917391605L * T2;
  const double e = 0.016708634L - 0.000042037L * T - 0.0000001267L * T2;
  const double lambda = position.Longitude;
  const double beta = position.Latitude;
  // Both cosines at once; the C library takes arguments beyond the pair's range.
  const double toMean = sunMean - lambda, toPerihelion = perihelion - lambda;
  double cosMean, cosPerihelion;
  if (std::fabs(toMean) < PairArgumentLimit && std::fabs(toPerihelion) < PairArgumentLimit) {
    const SinCosPair v = PairSinCos(DoublePair{toMean, toPerihelion}, DoublePair{0, 0});
    cosMean = v.Cos[0];
    cosPerihelion = v.Cos[1];
  } else {
    cosMean = std::cos(toMean);
    cosPerihelion = std::cos(toPerihelion);
  }
  const long double corrected = lambda - Kappa * (cosMean - e * cosPerihelion) / std::cos(beta);
  position.Longitude = static_cast<double>(NormalizeAngle(corrected));
}

double Nutation(double t) {
  const double T = t / 36525;
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double T4 = T3 * T;
  constexpr int Count = std::size(NutationTerms);
  double phi[Count];
  bool paired = true;  // every argument within the pair's range
  for (int i = 0; i < Count; ++i) {
    const NutationTerm& term = NutationTerms[i];
    phi[i] = term.A0.Value() + term.A1.Value() * T + term.A2.Value() * T2 + term.A3.Value() * T3 + term.A4.Value() * T4;
    paired = paired && std::fabs(phi[i]) < PairArgumentLimit;
  }
  double sines[Count];
  if (paired) {
    static_assert(Count % 2 == 0);
    for (int i = 0; i < Count; i += 2) {
      const SinCosPair v = PairSinCos(DoublePair{phi[i], phi[i + 1]}, DoublePair{0, 0});
      sines[i] = v.Sin[0];
      sines[i + 1] = v.Sin[1];
    }
  } else {
    for (int i = 0; i < Count; ++i) sines[i] = std::sin(phi[i]);
  }
  double sum = 0;
  for (int i = 0; i < Count; ++i) {
    sum = sum + (NutationTerms[i].Amplitude + NutationTerms[i].Rate * T / 10) * sines[i];
  }
  return sum / NutationUnitsPerRadian;
}

}  // namespace nongli::inline v2
