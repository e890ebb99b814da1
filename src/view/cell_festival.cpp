#include "view/cell_festival.h"

#include <vector>

namespace nongli {

std::optional<Festival> CellFestivalOf(const std::chrono::year_month_day& date) {
  const std::vector<Festival> festivals = GregorianFestivalsOf(date);
  if (festivals.empty()) return std::nullopt;
  // A public holiday keeps its cell: 国庆节 against 国际老年人日, and on the Monday that is also
  // World Habitat Day.
  for (const Festival festival : festivals) {
    if (festival == Festival::NewYearsDay || festival == Festival::LabourDay || festival == Festival::NationalDay) {
      return festival;
    }
  }
  return festivals.back();
}

}  // namespace nongli
