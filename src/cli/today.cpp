#include "cli/today.h"

#include <cstdlib>
#include <string>

#include "cli/dates.h"
#include "cli/errors.h"

namespace nongli::cli {

TDateTime TodayDate() {
  const char* pretended = std::getenv("NONGLI_TODAY");
  if (pretended == nullptr || *pretended == '\0') return Date();
  CivilDate date;
  std::string error;
  if (!ParseDate(pretended, date, error)) throw UsageError(std::string("NONGLI_TODAY='") + pretended + "': " + error);
  if (!FitsGrid(date)) {
    throw UsageError(std::string("NONGLI_TODAY='") + pretended + "': not a day of the month grid (years 1 to 9999)");
  }
  return GridDate(date);
}

}  // namespace nongli::cli
