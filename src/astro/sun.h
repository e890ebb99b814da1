// The Sun's side of the event search: the Earth's heliocentric position from truncated
// VSOP87D series (mean ecliptic and equinox of date), annual aberration, and the nutation
// in longitude from the ten largest IAU 1980 terms. Times are J2000 days of TT.
// Pure functions on constant tables; safe on any thread.
#pragma once

namespace nongli::inline v2 {

// Radians.
struct EclipticPosition {
  double Longitude;
  double Latitude;
};

// The Earth series: L0..L5 for the longitude, B0 and B1 for the latitude.
enum class EarthSeries { L0, L1, L2, L3, L4, L5, B0, B1 };

// Sum of A cos(B + C tau) over the series' terms in table order, tau in Julian millennia.
long double SumEarthSeries(EarthSeries series, double tau);

// Longitude reduced to one turn; latitude a small signed angle, never reduced.
EclipticPosition EarthHeliocentric(double t);

// Corrects a geocentric Sun position for annual aberration: the longitude (reduced or not
// on entry) is replaced by the corrected one reduced to one turn; the latitude is kept.
void Aberration(EclipticPosition& position, double t);

// Nutation in longitude, radians.
double Nutation(double t);

}  // namespace nongli::inline v2
