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

inline long double SinKernel(long double r) {
  const long double z = r * r;
  constexpr long double s3 = -InverseFactorial(3), s5 = InverseFactorial(5), s7 = -InverseFactorial(7),
                        s9 = InverseFactorial(9), s11 = -InverseFactorial(11), s13 = InverseFactorial(13),
                        s15 = -InverseFactorial(15), s17 = InverseFactorial(17), s19 = -InverseFactorial(19),
                        s21 = InverseFactorial(21);
  const long double p =
      s3 + z * (s5 + z * (s7 + z * (s9 + z * (s11 + z * (s13 + z * (s15 + z * (s17 + z * (s19 + z * s21))))))));
  return r + r * z * p;
}

inline long double CosKernel(long double r) {
  const long double z = r * r;
  constexpr long double c2 = -InverseFactorial(2), c4 = InverseFactorial(4), c6 = -InverseFactorial(6),
                        c8 = InverseFactorial(8), c10 = -InverseFactorial(10), c12 = InverseFactorial(12),
                        c14 = -InverseFactorial(14), c16 = InverseFactorial(16), c18 = -InverseFactorial(18),
                        c20 = InverseFactorial(20), c22 = -InverseFactorial(22);
  const long double p =
      c4 + z * (c6 + z * (c8 + z * (c10 + z * (c12 + z * (c14 + z * (c16 + z * (c18 + z * (c20 + z * c22))))))));
  return 1 + z * (c2 + z * p);
}

}  // namespace trig_detail

inline long double SeriesSin(long double x) {
  long double r;
  unsigned quadrant;
  if (!trig_detail::Reduce(x, r, quadrant)) return std::sin(x);
  switch (quadrant) {
    case 0: return trig_detail::SinKernel(r);
    case 1: return trig_detail::CosKernel(r);
    case 2: return -trig_detail::SinKernel(r);
    default: return -trig_detail::CosKernel(r);
  }
}

inline long double SeriesCos(long double x) {
  long double r;
  unsigned quadrant;
  if (!trig_detail::Reduce(x, r, quadrant)) return std::cos(x);
  switch (quadrant) {
    case 0: return trig_detail::CosKernel(r);
    case 1: return -trig_detail::SinKernel(r);
    case 2: return -trig_detail::CosKernel(r);
    default: return trig_detail::SinKernel(r);
  }
}

}  // namespace nongli
