// Sine and cosine in extended precision for the series terms, whose arguments reach
// thousands of radians. The argument is reduced by quarter turns with pi/2 split in three
// parts (Cody-Waite: k times the first two parts is exact for k < 2^24), so the remainder
// is good to about one unit in its last place, and the functions are then Taylor polynomials
// on [-pi/4, pi/4], accurate to about one unit in the last place like the C library's sinl
// and cosl, but without their general reduction (which costs several times the polynomial).
// Arguments beyond 2^24 radians, and non-finite ones, go to the C library.
#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/floor.h"

namespace nongli::inline v2 {

// An extended constant held as two doubles whose sum is exactly the constant (the low part
// takes the 11 bits the high part lacks). Loading an 80-bit value from memory is microcoded
// and dearer than loading two doubles and adding them; the series read four to eight
// constants per term.
struct ExtendedPair {
  double Hi, Lo;
  constexpr ExtendedPair() : Hi(0), Lo(0) {}
  constexpr ExtendedPair(long double value)
      : Hi(static_cast<double>(value)), Lo(static_cast<double>(value - static_cast<double>(value))) {}
  constexpr long double Value() const { return static_cast<long double>(Hi) + Lo; }
};

namespace trig_detail {

static_assert(LDBL_MANT_DIG == 64, "extended precision means the 80-bit format with a 64-bit significand");

constexpr long double TwoOverPi = 0xa2f9836e4e44152ap-64L;
constexpr long double HalfPi1 = 0xc90fdaa221000000p-63L;  // 40 significant bits
constexpr long double HalfPi2 = 0xd18469898d000000p-104L;  // 40 significant bits
constexpr long double HalfPi3 = -0xeba3f91f1976b7eep-146L;
constexpr long double ReductionLimit = 0x1p24L;
// Adding 1.5 * 2^63 rounds to an integer and leaves it in the low bits of the significand.
constexpr long double RoundingShift = 0x1.8p63L;

constexpr long double InverseFactorial(int n) {
  long double f = 1;
  for (int k = 2; k <= n; ++k) f = f * k;
  return 1 / f;
}

// Remainder r of x modulo pi/2 in [-pi/4, pi/4] (to rounding) and the quarter turns mod 4.
inline bool Reduce(long double x, long double& r, unsigned& quadrant) {
  if (!(std::fabs(x) < ReductionLimit)) return false;
  const long double shifted = x * TwoOverPi + RoundingShift;
  const long double k = shifted - RoundingShift;
  uint64_t significand;
  std::memcpy(&significand, &shifted, sizeof significand);
  quadrant = static_cast<unsigned>(significand & 3);
  r = ((x - k * HalfPi1) - k * HalfPi2) - k * HalfPi3;
  return true;
}

// sin r = r P(r^2) and cos r = P(r^2), P the Taylor polynomial of each, its coefficients
// picked by the parity of the quarter turns from a table: the quadrants of successive terms
// follow no pattern, and one polynomial with indexed coefficients beats branching between
// two. The leading coefficients are extended; from the fifth on a double's 53 bits are more
// than their terms (below 4e-6 on [-pi/4, pi/4]) need. The polynomials stop at r^19 and r^18:
// the next terms stay below 0.1 unit in the last place of an extended result.
struct Kernel {
  ExtendedPair Leading[4];
  double Trailing[6];
};

constexpr Kernel Kernels[2] = {
    {{1, -InverseFactorial(3), InverseFactorial(5), -InverseFactorial(7)},
     {static_cast<double>(InverseFactorial(9)), static_cast<double>(-InverseFactorial(11)),
      static_cast<double>(InverseFactorial(13)), static_cast<double>(-InverseFactorial(15)),
      static_cast<double>(InverseFactorial(17)), static_cast<double>(-InverseFactorial(19))}},
    {{1, -InverseFactorial(2), InverseFactorial(4), -InverseFactorial(6)},
     {static_cast<double>(InverseFactorial(8)), static_cast<double>(-InverseFactorial(10)),
      static_cast<double>(InverseFactorial(12)), static_cast<double>(-InverseFactorial(14)),
      static_cast<double>(InverseFactorial(16)), static_cast<double>(-InverseFactorial(18))}},
};

constexpr float Signs[4] = {1, 1, -1, -1};

// sin(r + quarterTurns pi/2).
inline long double ShiftedSin(long double r, unsigned quarterTurns) {
  const Kernel& k = Kernels[quarterTurns & 1];
  const double* t = k.Trailing;
  const long double z = r * r;
  // The tail's terms stay below 4e-6 of the result, so double arithmetic (SSE, which runs
  // beside the x87 unit) loses nothing an extended result can show.
  const double zd = static_cast<double>(z);
  const long double tail = t[0] + zd * (t[1] + zd * (t[2] + zd * (t[3] + zd * (t[4] + zd * t[5]))));
  const long double p = k.Leading[0].Value() + z * (k.Leading[1].Value() +
                                                  z * (k.Leading[2].Value() + z * (k.Leading[3].Value() + z * tail)));
  const long double factor = (quarterTurns & 1) ? 1.0L : r;
  return Signs[quarterTurns & 3] * (factor * p);
}

}  // namespace trig_detail

inline long double SeriesSin(long double x) {
  long double r;
  unsigned quadrant;
  if (!trig_detail::Reduce(x, r, quadrant)) return std::sin(x);
  return trig_detail::ShiftedSin(r, quadrant);
}

// cos x = sin(x + pi/2): one more quarter turn.
inline long double SeriesCos(long double x) {
  long double r;
  unsigned quadrant;
  if (!trig_detail::Reduce(x, r, quadrant)) return std::cos(x);
  return trig_detail::ShiftedSin(r, quadrant + 1);
}

// Both at once, from one reduction.
inline void SeriesSinCos(long double x, long double& sine, long double& cosine) {
  long double r;
  unsigned quadrant;
  if (!trig_detail::Reduce(x, r, quadrant)) {
    sine = std::sin(x);
    cosine = std::cos(x);
    return;
  }
  sine = trig_detail::ShiftedSin(r, quadrant);
  cosine = trig_detail::ShiftedSin(r, quadrant + 1);
}

// Sine and cosine of a constant of a table, for the compiler to evaluate: the remainder
// modulo pi/2 as above, then the Taylor series far beyond the last bit. For |x| < 2^24.
constexpr void ConstantSinCos(long double x, long double& sine, long double& cosine) {
  using namespace trig_detail;
  const long double q = x * TwoOverPi;
  const long long k = static_cast<long long>(q < 0 ? q - 0.5L : q + 0.5L);
  const long double r = ((x - k * HalfPi1) - k * HalfPi2) - k * HalfPi3;
  const long double z = r * r;
  long double s = 0, c = 0;
  for (int n = 30; n >= 1; --n) {
    s = (n % 2 ? -InverseFactorial(2 * n + 1) : InverseFactorial(2 * n + 1)) + z * s;
    c = (n % 2 ? -InverseFactorial(2 * n) : InverseFactorial(2 * n)) + z * c;
  }
  s = r + r * (z * s);
  c = 1 + z * c;
  switch (FloorMod(k, 4)) {
    case 0: sine = s; cosine = c; break;
    case 1: sine = c; cosine = -s; break;
    case 2: sine = -s; cosine = -c; break;
    default: sine = -c; cosine = s; break;
  }
}

// Double precision, two arguments at a time, for the terms of the series whose amplitudes are
// so small that a double's 53 bits carry them far beyond what the sums can show. Pairs are
// GCC's and clang's vector extension: two lanes that SSE2 handles with one instruction.
using DoublePair = double __attribute__((vector_size(16)));

struct SinCosPair {
  DoublePair Sin, Cos;
};

// The cosine and sine of the sum of two angles from theirs: (c1 c2 - s1 s2, s1 c2 + c1 s2),
// for (cos, sin) pairs in double, both lanes at once, and for extended ones.
inline DoublePair RotatedBy(DoublePair cosSin, DoublePair by) { return cosSin[0] * by + cosSin[1] * DoublePair{-by[1], by[0]}; }

struct Rotation {
  long double C, S;
};

inline Rotation operator*(const Rotation& a, const Rotation& b) { return {a.C * b.C - a.S * b.S, a.S * b.C + a.C * b.S}; }

namespace trig_detail {

using BitsPair = unsigned long long __attribute__((vector_size(16)));

// pi/2 in three parts, the first two of 30 significant bits: k times each is exact for
// |k| < 2^23.
constexpr double PairHalfPi1 = 0x1.921fb54p0;
constexpr double PairHalfPi2 = 0x1.10b46118p-30;
constexpr double PairHalfPi3 = 0x1.313198a2e037p-61;
constexpr double PairTwoOverPi = 0x1.45f306dc9c883p-1;
// Adding 1.5 * 2^52 rounds to an integer and leaves it in the low bits of the significand.
constexpr double PairRoundingShift = 0x1.8p52;

// Minimax polynomials on [-pi/4, pi/4], good to 2^-58 (those of fdlibm's kernels):
// sin r = r + r^3 S(r^2), cos r = 1 - r^2/2 + r^4 C(r^2).
constexpr double SinCoefficients[6] = {-1.66666666666666324348e-01, 8.33333333332248946124e-03,
                                       -1.98412698298579493134e-04, 2.75573137070700676789e-06,
                                       -2.50507602534068634195e-08, 1.58969099521155010221e-10};
constexpr double CosCoefficients[6] = {4.16666666666666019037e-02,  -1.38888888888741095749e-03,
                                       2.48015872894767294178e-05,  -2.75573143513906633035e-07,
                                       2.08757232129817482790e-09,  -1.13596475577881948265e-11};

}  // namespace trig_detail

// The arguments PairSinCos reduces exactly: below 2^22 rad, fewer than 2^23 quarter turns.
constexpr double PairArgumentLimit = 0x1p22;

// sin and cos of hi + lo in each lane, to about 1e-16 absolute. hi is any double with
// |hi + lo| < PairArgumentLimit and lo a small correction (a few hundredths at most): hi less
// whole quarter turns is exact, so an argument carried as hi + lo keeps its accuracy through
// the reduction. Beyond that range the result is meaningless but defined.
inline SinCosPair PairSinCos(DoublePair hi, DoublePair lo) {
  using namespace trig_detail;
  const DoublePair shifted = (hi + lo) * PairTwoOverPi + PairRoundingShift;
  const DoublePair k = shifted - PairRoundingShift;
  const DoublePair r = (hi - k * PairHalfPi1) + ((lo - k * PairHalfPi2) - k * PairHalfPi3);
  const DoublePair z = r * r;
  const double* S = SinCoefficients;
  const double* C = CosCoefficients;
  const DoublePair s = r + r * (z * (S[0] + z * (S[1] + z * (S[2] + z * (S[3] + z * (S[4] + z * S[5]))))));
  const DoublePair c = (1.0 - 0.5 * z) + (z * z) * (C[0] + z * (C[1] + z * (C[2] + z * (C[3] + z * (C[4] + z * C[5])))));
  // sin(r + q pi/2) and cos(r + q pi/2) for the quarter turns q mod 4 (two's complement in
  // the low bits): odd q swaps them and negates the cosine, q of 2 or 3 negates both.
  const BitsPair quadrant = std::bit_cast<BitsPair>(shifted);
  const BitsPair swap = -(quadrant & 1);
  const BitsPair flip = (quadrant & 2) << 62;
  const BitsPair sinBits = std::bit_cast<BitsPair>(s), cosBits = std::bit_cast<BitsPair>(c);
  const BitsPair signBit = {uint64_t{1} << 63, uint64_t{1} << 63};
  return {std::bit_cast<DoublePair>(((sinBits & ~swap) | (cosBits & swap)) ^ flip),
          std::bit_cast<DoublePair>(((cosBits & ~swap) | ((sinBits ^ signBit) & swap)) ^ flip)};
}

}  // namespace nongli::inline v2
