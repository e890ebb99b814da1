// Year numbering. Dates are written with historical years, which have no year 0 (the year
// before 1 is -1, 1 BC); arithmetic on years uses astronomical numbering, in which 1 BC is 0.
// Pure; safe on any thread.
#pragma once

#include <cstdint>

namespace nongli::inline v2 {

constexpr int32_t AstronomicalYear(int32_t historical) { return historical < 0 ? historical + 1 : historical; }
constexpr int32_t HistoricalYear(int32_t astronomical) { return astronomical <= 0 ? astronomical - 1 : astronomical; }

}  // namespace nongli::inline v2
