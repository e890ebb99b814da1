// The engine's float-to-integer step, and floored division on integers. Pure; safe on any
// thread.
#pragma once

#include <cstdint>

namespace nongli::inline v2 {

// The largest integer not above x, as a 32-bit signed integer, defined for every input:
// below INT32_MIN the result is INT32_MIN, above INT32_MAX it is INT32_MAX, NaN gives 0.
int32_t Floor(long double x);

// The quotient rounded down and the remainder with the divisor's sign (b > 0), so that
// day, month and cycle counts run on without a jump at zero: FloorDiv(-1, 7) is -1 and
// FloorMod(-1, 7) is 6.
constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }
constexpr int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

}  // namespace nongli::inline v2
