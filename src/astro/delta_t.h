// Delta-T (TT minus UT) from a piecewise-cubic table of 20 rows, -4000 to 6000. Nothing is
// clamped: years before -500 extend row 0 and years from 2150 on extend row 19. Pure functions
// on a constant table; safe on any thread.
#pragma once

namespace nongli::inline v2 {

// Seconds, for a decimal year (J2000 days / 365.2425 + 2000).
double DeltaTSeconds(double decimalYear);

// The same row choice and cubic with every step in extended precision.
long double DeltaTSecondsExtended(long double decimalYear);

// Days, for a moment in J2000 days.
double DeltaTDays(double j2000Days);

}  // namespace nongli::inline v2
