// Number <-> text conversions and the float-to-integer step the engine relies on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rtl/errors.h"

namespace nongli {

// Largest integer not above x, as a 32-bit signed integer. Defined for every input:
// below INT32_MIN the result is INT32_MIN, above INT32_MAX it is INT32_MAX, NaN gives 0.
int32_t Floor(long double x);

// Whole numbers print as plain digits ("2024", "-3", "0"); other values with up to
// 15 significant digits and '.' as decimal separator.
std::string FloatToStr(double value);

std::string IntToStr(int64_t value);

// Optional blanks around optional sign and decimal digits; anything else, or a value
// outside the 32-bit range, raises EConvertError naming the text.
int32_t StrToInt(std::string_view text);

}  // namespace nongli
