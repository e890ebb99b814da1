// Angles to one turn, civil dates <-> Julian Days, calendar fields and their text,
// the UTC+8 civil day of a TT moment, month lengths.
#include "astro/time.h"

#include <climits>
#include <cmath>

#include "astro/delta_t.h"
#include "rtl/text.h"

namespace nongli {

CalendarFieldsRecord CalendarFields;

namespace {

constexpr long double OneThirdDay = 1.0L / 3.0L;  // UTC+8

constexpr uint16_t MonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Floor kept in extended precision, so that sums of several Floors cannot overflow an int.
long double FloorL(long double x) { return static_cast<long double>(Floor(x)); }

// A whole number into a record field, saturated like Floor. Goes through double, which holds
// every int32 exactly, because converting a double is one instruction while an extended value
// needs the x87 rounding mode switched twice.
int32_t WholeToInt(long double whole) {
  if (whole < INT32_MIN) return INT32_MIN;
  if (whole > INT32_MAX) return INT32_MAX;
  if (whole != whole) return 0;
  return static_cast<int32_t>(static_cast<double>(whole));
}

std::string TwoDigits(double value) {
  std::string text = FloatToStr(value);
  return value < 10 ? "0" + text : text;
}

// For -2^64 < angle <= -16: the angle after as many one-turn additions as keep it strictly
// inside its binade, exactly as the additions one at a time would leave it. Inside the binade
// 2^k <= |angle| < 2^(k+1) the values are the multiples of u = 2^(k-63), so each addition
// rounds angle + 2pi to angle + delta, delta being 2pi rounded to a multiple of u, the same
// in every round: the significand of 2pi is odd, so for k >= 4 that rounding is never a tie.
// n rounds thus add n delta, an exact product and an exact sum. The round that leaves the
// binade is left to the caller's ordinary addition.
long double SkipTurnsWithinBinade(long double angle) {
  int exponent = 0;
  std::frexp(angle, &exponent);
  const long double binadeTop = -std::ldexp(1.0L, exponent - 1);  // -2^k
  const long double delta = (angle + TwoPi) - angle;
  if (!(angle + delta < binadeTop)) return angle;
  long double n = std::floor((binadeTop - angle) / delta);
  while (n > 0 && !(angle + n * delta < binadeTop)) n = n - 1;
  while (angle + (n + 1) * delta < binadeTop) n = n + 1;
  return angle + n * delta;
}

}  // namespace

long double NormalizeAngle(long double angle) {
  if (angle > TwoPi) {
    const long double turns = angle / TwoPi;
    angle = (turns - FloorL(turns)) * TwoPi;
  }
  // Below -2^64 rad one-turn additions would not end in any useful time (or at all, once
  // adding 2pi no longer changes the value): a remainder reduces such angles instead.
  if (angle < -0x1p64L) return std::fmod(angle, TwoPi) + TwoPi;
  // One turn per round: the repeated additions, not a remainder, define the result. Far below
  // zero, whole runs of rounds are taken at once where that is provably the same.
  while (angle < 0) {
    if (angle <= -16) angle = SkipTurnsWithinBinade(angle);
    angle = angle + TwoPi;
  }
  return angle;
}

double IntPart(double x) { return std::trunc(x); }

long double CalendarToJulianDay(long double year, long double month, long double day) {
  day = day + 0.50000115741L;  // noon plus 0.1 s, so Floor names the day
  // 1582-10-15 and later are Gregorian; the test runs on the arguments as given.
  const bool gregorian = 372 * year + 31 * month + FloorL(day) >= 588829;
  if (month <= 2) {
    month = month + 12;
    year = year - 1;
  }
  long double b = 0;
  if (gregorian) {
    const long double a = FloorL(year / 100);
    b = FloorL(a / 4) + 2 - a;
  }
  if (year < 0) year = year + 1;  // historical to astronomical numbering
  const long double whole = FloorL(365.25L * (year + 4716) + 0.01L) + FloorL(30.6001L * (month + 1));
  return whole + day + b - 1524.5L;
}

LocalDateTime JulianDayToLocalDate(long double jd) {
  const long double x = jd + OneThirdDay + 0.5L;
  const long double z = FloorL(x);
  long double f = x - z;
  long double a = z;
  if (z > 2299161) {
    const long double alpha = FloorL((z - 1867216.25L) / 36524.25L);
    a = z + 1 + alpha - FloorL(alpha / 4);
  }
  const long double b = a + 1524;
  const long double c = FloorL((b - 122.1L) / 365.25L);
  const long double d = FloorL(365.25L * c);
  const long double e = FloorL((b - d) / 30.6001L);

  LocalDateTime out{};
  out.Day = WholeToInt(b - d - FloorL(30.6001L * e));
  long double month = e - 1;
  if (month > 12) month = month - 12;
  out.Month = WholeToInt(month);
  long double year = c - 4716;
  if (month <= 2) year = year + 1;
  if (year < 1) year = year - 1;  // no year 0
  out.Year = WholeToInt(year);

  f = 24 * f;
  const long double hour = FloorL(f);
  f = 60 * (f - hour);
  const long double minute = FloorL(f);
  out.Hour = WholeToInt(hour);
  out.Minute = WholeToInt(minute);
  out.Second = Floor(60 * (f - minute));
  return out;
}

void JulianDayToCalendarFields(bool removeDeltaT, double jd) {
  if (removeDeltaT) jd = jd - DeltaTDays(jd - 2451545.0);
  jd = jd + 0.5;
  const double z = IntPart(jd);
  double f = jd - z;
  double a = z;
  if (z > 2299161) {
    const double alpha = IntPart((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - IntPart(alpha / 4);
  }
  const double b = a + 1524;
  const double c = IntPart((b - 122.1) / 365.25);
  const double d = IntPart(365.25 * c);
  const double e = IntPart((b - d) / 30.6001);

  CalendarFieldsRecord fields;
  fields.Day = b - d - IntPart(30.6001 * e);
  fields.Month = e - 1;
  if (fields.Month > 12) fields.Month = fields.Month - 12;
  fields.Year = c - 4716;
  if (fields.Month <= 2) fields.Year = fields.Year + 1;  // astronomical: year 0 is 1 BC

  f = 24 * f;
  fields.Hour = IntPart(f);
  f = 60 * (f - fields.Hour);
  fields.Minute = IntPart(f);
  fields.Second = 60 * (f - fields.Minute);
  CalendarFields = fields;
}

std::string FormatCalendarFields() {
  const CalendarFieldsRecord& c = CalendarFields;
  double second = Floor(c.Second + 0.5L);
  double minute = c.Minute;
  double hour = c.Hour;
  if (second >= 60) {
    second = second - 60;
    minute = minute + 1;
  }
  // The hour is never carried into the date: 23:59:59.5 reads 24:00:00.
  if (minute >= 60) {
    minute = minute - 60;
    hour = hour + 1;
  }
  return FloatToStr(c.Year) + "-" + TwoDigits(c.Month) + "-" + TwoDigits(c.Day) + " " + TwoDigits(hour) + ":" +
         TwoDigits(minute) + ":" + TwoDigits(second);
}

long double ToLocalDay(int wholeDay, long double t, long double zoneHours) {
  const long double deltaT = DeltaTSecondsExtended(t / 365.2425L + 2000);
  const long double g = (t + 0.5L) - deltaT / 86400 + zoneHours / 24;
  const long double day = FloorL(g);
  return wholeDay != 0 ? day : g - day;
}

uint16_t DaysInMonth(uint16_t year, uint16_t month) {
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return MonthLengths[month - 1];
}

uint16_t DaysInMonthOf(TDateTime date) {
  uint16_t year = 0, month = 0, day = 0;
  DecodeDate(date, year, month, day);
  return DaysInMonth(year, month);
}

TDateTime EncodeDateClamped(uint16_t year, uint16_t month, uint16_t day) {
  const uint16_t length = DaysInMonth(year, month);
  if (day > length) day = length;
  return EncodeDate(year, month, day);
}

}  // namespace nongli
