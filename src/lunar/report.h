// The solar-term report of a year: one CR LF line per lunar month with its minor term,
// major term and first day, each with UTC+8 date and time.
#pragma once

#include <cstdint>
#include <string>

namespace nongli {

// Appends the report of the Gregorian year to text (GB2312 bytes).
void BuildSolarTermReport(int32_t year, std::string& text);

}  // namespace nongli
