// The calendar's civil time: UTC+8 all year, without daylight saving.
#pragma once

namespace nongli::inline v2 {

inline constexpr long double CivilZoneHours = 8;
// One third of a day: the extended value nearest to 1/3, the same as 8 / 24.
inline constexpr long double CivilZoneDays = 1.0L / 3.0L;

}  // namespace nongli::inline v2
