// The one float-to-integer step of the engine. Pure; safe on any thread.
#pragma once

#include <cstdint>

namespace nongli {

// The largest integer not above x, as a 32-bit signed integer, defined for every input:
// below INT32_MIN the result is INT32_MIN, above INT32_MAX it is INT32_MAX, NaN gives 0.
int32_t Floor(long double x);

}  // namespace nongli
