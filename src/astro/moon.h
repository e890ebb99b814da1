// The Moon's geocentric ecliptic longitude: mean longitude plus 66 periodic terms of
// ELP-2000/82, then precession from J2000.0 to the mean equinox of date. Neither nutation
// nor aberration is applied. Times are J2000 days of TT.
// Pure functions on constant tables; safe on any thread.
#pragma once

namespace nongli::inline v2 {

enum class MoonSeries { ML0, ML1, ML2 };

// Sum of A sin(b0 + b1 T + b2 T^2 + b3 T^3 + b4 T^4) over the series' terms in table order,
// T in Julian centuries; arcseconds (per century^k for MLk).
long double SumMoonSeries(MoonSeries series, double T);

// Longitude referred to the mean equinox of date, reduced to one turn.
double MoonGeocentric(double t);

// The longitude plus the precession in longitude from J2000.0 to t, reduced to one turn.
double PrecessionCorrection(double longitude, double t);

}  // namespace nongli::inline v2
