// Delta-T in seconds: within each row, c0 + c1 t + c2 t^2 + c3 t^3 with t running from 0 to
// 10 across the row. The rows do not join exactly (row 18 ends near 280.0 s, row 19 starts at
// 279.4 s).
#include "astro/delta_t.h"

namespace nongli::inline v2 {

namespace {

struct DeltaTRow {
  long double Y0, C0, C1, C2, C3;
};

constexpr DeltaTRow DeltaTTable[] = {
    // y0       c0          c1          c2         c3
    {-4000, 108371.7L, -13036.8L, 392, 0},
    {-500, 17201, -627.82L, 16.17L, -0.3413L},
    {-150, 12200.6L, -346.41L, 5.403L, -0.1593L},
    {150, 9113.8L, -328.13L, -1.647L, 0.0377L},
    {500, 5707.5L, -391.41L, 0.915L, 0.3145L},
    {900, 2203.4L, -283.45L, 13.034L, -0.1778L},
    {1300, 490.1L, -57.35L, 2.085L, -0.0072L},
    {1600, 120, -9.81L, -1.532L, 0.1403L},
    {1700, 10.2L, -0.91L, 0.51L, -0.037L},
    {1800, 13.4L, -0.72L, 0.202L, -0.0193L},
    {1830, 7.8L, -1.81L, 0.416L, -0.0247L},
    {1860, 8.3L, -0.13L, -0.406L, 0.0292L},
    {1880, -5.4L, 0.32L, -0.183L, 0.0173L},
    {1900, -2.3L, 2.06L, 0.169L, -0.0135L},
    {1920, 21.2L, 1.69L, -0.304L, 0.0167L},
    {1940, 24.2L, 1.22L, -0.064L, 0.0031L},
    {1960, 33.2L, 0.51L, 0.231L, -0.0109L},
    {1980, 51, 1.29L, -0.026L, 0.0032L},
    {2000, 64.7L, -1.66L, 5.224L, -0.2905L},
    {2150, 279.4L, 732.95L, 429.579L, 0.0158L},
};
constexpr int RowCount = sizeof DeltaTTable / sizeof DeltaTTable[0];
constexpr long double TerminalYear = 6000;

long double NextStart(int row) { return row + 1 < RowCount ? DeltaTTable[row + 1].Y0 : TerminalYear; }

// The first row whose successor starts after the year; the last row otherwise.
int RowOf(long double year) {
  for (int row = 0; row < RowCount; ++row) {
    if (NextStart(row) > year) return row;
  }
  return RowCount - 1;
}

}  // namespace

double DeltaTSeconds(double decimalYear) {
  const int row = RowOf(decimalYear);
  const DeltaTRow& r = DeltaTTable[row];
  const double t = (decimalYear - r.Y0) / (NextStart(row) - r.Y0) * 10;
  const double t2 = t * t;
  const double t3 = t2 * t;
  return r.C0 + r.C1 * t + r.C2 * t2 + r.C3 * t3;
}

long double DeltaTSecondsExtended(long double decimalYear) {
  const int row = RowOf(decimalYear);
  const DeltaTRow& r = DeltaTTable[row];
  const long double t = (decimalYear - r.Y0) / (NextStart(row) - r.Y0) * 10;
  const long double t2 = t * t;
  const long double t3 = t2 * t;
  return r.C0 + r.C1 * t + r.C2 * t2 + r.C3 * t3;
}

double DeltaTDays(double j2000Days) { return DeltaTSeconds(j2000Days / 365.2425 + 2000) / 86400; }

}  // namespace nongli::inline v2
