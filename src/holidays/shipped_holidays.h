// The arrangements shipped with the library: data/holidays/<region>.txt, built in.
#pragma once

#include <string_view>

#include "nongli/holidays.h"

namespace nongli::inline v2 {

struct ShippedHolidays {
  std::string_view Name;  // the file it was built from, as messages name it
  std::string_view Text;
};

// The shipped file of a region.
ShippedHolidays ShippedHolidaysOf(Region region);

}  // namespace nongli::inline v2
