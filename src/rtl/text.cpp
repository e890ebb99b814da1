#include "rtl/text.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace nongli {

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

std::string FloatToStr(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0) return "0";  // no "-0"
  char buffer[64];
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
  }
  return buffer;
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

int32_t StrToInt(std::string_view text) {
  const auto fail = [&]() -> int32_t {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  };
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t firstDigit = i;
  int64_t value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i++] - '0');
    if (value > int64_t{INT32_MAX} + 1) return fail();
  }
  if (i == firstDigit) return fail();
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return fail();
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return fail();
  return static_cast<int32_t>(value);
}

}  // namespace nongli
