// Lunar year tables of many civil years at once, for conversions of long lists of dates.
#pragma once

#include <cstdint>
#include <vector>

#include "lunar/year_table.h"

namespace nongli {

// The tables of the civil years first..last in order (year 0 does not exist and is skipped),
// computed on up to `threads` threads; the shared LunarYearTable is not touched.
std::vector<LunarYearTableRecord> ComputeLunarYears(int32_t first, int32_t last, unsigned threads = 2);

}  // namespace nongli
