// Sine and cosine in extended precision for the series terms, whose arguments reach
// thousands of radians. The argument is reduced by quarter turns with pi/2 split in three
// parts (Cody-Waite: k times the first two parts is exact for k < 2^24), so the remainder
// is good to about one unit in its last place, and the functions are then Taylor polynomials
// on [-pi/4, pi/4], accurate to about one unit in the last place like the C library's sinl
// and cosl, but without their general reduction (which costs several times the polynomial).
// Arguments beyond 2^24 radians, and non-finite ones, go to the C library.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace nongli {

// An extended constant held as two doubles whose sum is exactly the constant (the low part
// takes the 11 bits the high part lacks). Loading an 80-bit value from memory is microcoded
// and dearer than loading two doubles and adding them; the series read four to eight
// constants per term.
struct ExtendedPair {
  double Hi, Lo;
  constexpr ExtendedPair() : Hi(0), Lo(0) {}
  constexpr ExtendedPair(long double value)
      : Hi(static_cast<double>(value)), Lo(static_cast<double>(value - static_cast<double>(value))) {}
  long double Value() const { return static_cast<long double>(Hi) + Lo; }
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

}  // namespace nongli
