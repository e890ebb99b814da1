#include "astro/angle.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/floor.h"

namespace nongli::inline v2 {
namespace {

// Negative angles are raised by one-turn additions, one at a time by definition. Far below
// zero they are simulated instead: in the binade 2^k <= |angle| < 2^(k+1) the extended values
// are the multiples of u = 2^(k-63), so an angle there is -(2^63 + s) u with 0 <= s < 2^63,
// and each addition that stays in the binade rounds angle + 2pi to angle + delta, delta being
// 2pi rounded to a multiple of u, the same in every round. The additions are followed as
// integers in units of u, binade by binade, and the angle is rebuilt once it is above -32.

constexpr int ExponentBias = 16383;
constexpr uint64_t LeadingBit = uint64_t{1} << 63;
// 2pi = TwoPiSignificand * 2^-61.
constexpr uint64_t TwoPiSignificand = static_cast<uint64_t>(TwoPi * 0x1p61L);
static_assert(TwoPiSignificand % 2 == 1, "the significand of 2pi is odd");

constexpr int FirstSimulated = 5;  // below binade 5 the extended additions do the rest

struct BinadeTable {
  // Delta[k]: 2pi rounded to a multiple of 2^(k-63), in those units. The significand of 2pi
  // is odd, so for k >= 4 the rounding is never a tie and rounds half up like the hardware.
  uint64_t Delta[64] = {};
  // Start[k]: (2^63 - 1) mod Delta[k].
  uint64_t Start[64] = {};
  constexpr BinadeTable() {
    for (int k = 4; k < 64; ++k) {
      Delta[k] = (TwoPiSignificand >> (k - 2)) + ((TwoPiSignificand >> (k - 3)) & 1);
      Start[k] = (LeadingBit - 1) % Delta[k];
    }
  }
};
constexpr BinadeTable Binades;

struct Split {
  int K;          // the binade
  uint64_t Room;  // the significand less 2^63: how far |angle| is above 2^k, in units of u
};

Split SplitNegative(long double angle) {
  uint64_t significand;
  uint16_t signExponent;
  std::memcpy(&significand, &angle, sizeof significand);
  std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&angle) + 8, sizeof signExponent);
  return {(signExponent & 0x7fff) - ExponentBias, significand - LeadingBit};
}

long double Negative(int k, uint64_t room) {
  long double angle = 0;
  const uint64_t significand = LeadingBit + room;
  const uint16_t signExponent = static_cast<uint16_t>(0x8000 | (k + ExponentBias));
  std::memcpy(&angle, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&angle) + 8, &signExponent, sizeof signExponent);
  return angle;
}

// For -2^64 < angle <= -32: the angle after the additions that keep it at or below -32, the
// same bits as the additions one at a time would leave.
long double SkipTurns(long double angle) {
  for (;;) {
    const Split split = SplitNegative(angle);
    int k = split.K;
    if (k < FirstSimulated) return angle;
    // The rounds that keep |angle| strictly above 2^k: n delta taken off the room, n the most
    // that leave at least 1; s is then the room left, 1..delta (0 when there was none).
    uint64_t s = split.Room == 0 ? 0 : (split.Room - 1) % Binades.Delta[k] + 1;
    // The round that leaves the binade adds 2pi, whose exact value is just below or above
    // Delta[k-1] units of binade k-1; in those units the angle is -(2^64 + 2s). While 2s is
    // below Delta[k-1] the sum lands inside binade k-1 as -(2^64 + 2s - Delta[k-1]), a room of
    // 2^63 + 2s - Delta[k-1], of which the rounds inside binade k-1 leave
    // ((2^63 - 1 + 2s) mod Delta[k-1]) + 1.
    while (k > FirstSimulated - 1 && 2 * s < Binades.Delta[k - 1]) {
      --k;
      uint64_t left = Binades.Start[k] + 2 * s;
      if (left >= Binades.Delta[k]) left -= Binades.Delta[k];
      s = left + 1;
    }
    angle = Negative(k, s);
    if (k < FirstSimulated) return angle;
    // The sum lands on -2^k or stays in binade k: rare, and left to the hardware.
    angle = angle + TwoPi;
  }
}

// Floor(turns) as an extended value, for turns > 1, without a conversion to an integer:
// adding 1.5 * 2^63 rounds to the nearest integer, one less when that is above; from 2^31 on
// Floor saturates at 2^31 - 1.
long double WholeTurns(long double turns) {
  if (turns >= 0x1p31L) return static_cast<long double>(Floor(turns));
  const long double nearest = (turns + 0x1.8p63L) - 0x1.8p63L;
  return nearest > turns ? nearest - 1 : nearest;
}

}  // namespace

long double angle_detail::NormalizeFar(long double angle) {
  if (angle > TwoPi) {
    const long double turns = angle / TwoPi;
    angle = (turns - WholeTurns(turns)) * TwoPi;
  }
  // Below -2^64 rad one-turn additions would not end in any useful time (or at all, once
  // adding 2pi no longer changes the value): a remainder reduces such angles instead.
  if (angle < -0x1p64L) return std::fmod(angle, TwoPi) + TwoPi;
  if (angle <= -32) angle = SkipTurns(angle);
  // Above -32 at most six additions remain: written out, so that the angle stays in a register.
  static_assert(6 * TwoPi > 32);
  for (int round = 0; round < 6; ++round) angle = angle < 0 ? angle + TwoPi : angle;
  return angle;
}

}  // namespace nongli::inline v2
