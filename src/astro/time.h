// Time scales and calendar arithmetic: angles to one turn, civil dates <-> Julian Days,
// delta-T, the UTC+8 civil day of a Terrestrial Time moment, month lengths.
#pragma once

#include <cstdint>
#include <string>

#include "rtl/datetime.h"

namespace nongli {

inline constexpr long double Pi = 3.1415926535897932385L;
inline constexpr long double TwoPi = 6.283185307179586477L;

// Reduces to [0, 2pi) (2pi itself is returned as is).
long double NormalizeAngle(long double angle);

// Truncation toward zero.
double IntPart(double x);

// Historical years (no year 0, -1 is 1 BC); Julian calendar before 1582-10-15.
// A whole day gives the Julian Day of its noon UT plus 0.1 s.
long double CalendarToJulianDay(long double year, long double month, long double day);

struct LocalDateTime {
  int32_t Year;  // historical numbering
  int32_t Month;
  int32_t Day;
  int32_t Hour;
  int32_t Minute;
  int32_t Second;
};

// The UTC+8 civil date and time of a UT Julian Day.
LocalDateTime JulianDayToLocalDate(long double jd);

struct CalendarFieldsRecord {
  double Year = 2000;  // astronomical numbering (0 is 1 BC)
  double Month = 1;
  double Day = 1;
  double Hour = 12;
  double Minute = 0;
  double Second = 0;
};

// Shared between JulianDayToCalendarFields and FormatCalendarFields, which run back to back.
extern CalendarFieldsRecord CalendarFields;

void JulianDayToCalendarFields(bool removeDeltaT, double jd);

// "2024-02-04 16:26:53" from CalendarFields.
std::string FormatCalendarFields();

double DeltaTSeconds(double decimalYear);
double DeltaTDays(double j2000Days);

// wholeDay != 0: the LocalDayNumber (0 = 2000-01-01) of the civil day of TT moment t;
// wholeDay == 0: the fraction of that civil day already elapsed.
long double ToLocalDay(int wholeDay, long double t, long double zoneHours);

uint16_t DaysInMonth(uint16_t year, uint16_t month);
uint16_t DaysInMonthOf(TDateTime date);

// EncodeDate with the day cut to the month's length; invalid dates raise EConvertError.
TDateTime EncodeDateClamped(uint16_t year, uint16_t month, uint16_t day);

}  // namespace nongli
