#include "base/gregorian.h"

#include <string>

#include "base/date_error.h"

namespace nongli {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

}  // namespace

GregorianDate MakeDate(int y, int m, int d) {
  if (y < FirstGregorianYear || y > LastGregorianYear || d < 1 || d > DaysInMonth(y, m)) {
    throw DateError("Invalid argument to date encode: " + std::to_string(y) + "-" + std::to_string(m) + "-" +
                    std::to_string(d));
  }
  return GregorianDate{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
}

GregorianDate ClampedDate(int y, int m, int d) {
  const int length = DaysInMonth(y, m);
  return MakeDate(y, m, d > length ? length : d);
}

int YearOf(GregorianDate date) { return static_cast<int>(date.year()); }
int MonthOf(GregorianDate date) { return static_cast<int>(static_cast<unsigned>(date.month())); }
int DayOf(GregorianDate date) { return static_cast<int>(static_cast<unsigned>(date.day())); }

int DayOfWeek(GregorianDate date) {
  return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding()) + 1;
}

GregorianDate AddMonths(GregorianDate date, int months) {
  const long total = static_cast<long>(YearOf(date)) * 12 + (MonthOf(date) - 1) + months;
  const long y = total >= 0 ? total / 12 : -((-total + 11) / 12);
  const int m = static_cast<int>(total - y * 12) + 1;
  if (y < FirstGregorianYear || y > LastGregorianYear) {
    throw DateError("Invalid argument to date encode: year " + std::to_string(y));
  }
  return ClampedDate(static_cast<int>(y), m, DayOf(date));
}

}  // namespace nongli
