#include "cli/lunar_input.h"

#include "cli/errors.h"
#include "view/quoted.h"

namespace nongli::cli {

CivilDate CivilDateOfLunarOrThrow(std::string_view text, int32_t thisYear, const LunarCalendar& calendar) {
  LunarDate lunar;
  Message error;
  if (!ParseLunarDate(text, thisYear, lunar, error)) throw UsageError(Say("%1$s: %2$s", {view::Quoted(text), error}));
  const Result<CivilDate> found = CivilDateOfLunar(calendar, lunar);
  if (!found) throw UsageError(Say("%1$s: %2$s", {view::Quoted(text), LunarDateProblem(lunar, found.error())}));
  return *found;
}

}  // namespace nongli::cli
