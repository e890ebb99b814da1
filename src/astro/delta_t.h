// Delta-T (TT minus UT) from a piecewise-cubic table of 20 rows, -4000 to 6000.
// DeltaTSeconds and DeltaTDays, the double versions, are declared in astro/time.h.
#pragma once

#include "astro/time.h"

namespace nongli {

// The same row choice and cubic as DeltaTSeconds, with every step in extended precision.
long double DeltaTSecondsExtended(long double decimalYear);

}  // namespace nongli
