#include "base/floor.h"

#include <climits>
#include <cmath>

namespace nongli::inline v2 {

int32_t Floor(long double x) {
  if (std::isnan(x)) return 0;
  // Saturate instead of converting an out-of-range value, which would be undefined.
  if (x >= 2147483648.0L) return INT32_MAX;
  if (x < -2147483648.0L) return INT32_MIN;
  // llrintl rounds in the current mode with one instruction; floorl and a plain cast
  // would each switch the x87 rounding mode, which dominated the engine's profile.
  // Whatever the mode, the rounded value is within one of x, so one step down suffices.
  long long n = std::llrint(x);
  if (static_cast<long double>(n) > x) --n;
  return static_cast<int32_t>(n);
}

}  // namespace nongli::inline v2
