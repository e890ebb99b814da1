#include "cli/today.h"

#include <cstdlib>
#include <string>

#include "view/clock.h"
#include "cli/dates.h"
#include "cli/errors.h"
#include "view/day_count.h"
#include "view/quoted.h"
#include "view/day_facts.h"
#include "view/year_span.h"

namespace nongli::cli {

GregorianDate TodayDate() {
  const char* pretended = std::getenv("NONGLI_TODAY");
  if (pretended == nullptr || *pretended == '\0') return LocalToday();
  CivilDate date;
  Message error;
  if (!ParseDate(pretended, date, error)) throw UsageError(Say("NONGLI_TODAY=%1$s: %2$s", {view::Quoted(pretended), error}));
  const std::optional<GregorianDate> shown = GridDateOf(view::DaysOf(date));
  if (!shown) throw UsageError(Say("NONGLI_TODAY=%1$s: %2$s", {view::Quoted(pretended), OutsideGridMessage(view::DaysOf(date))}));
  return *shown;
}

}  // namespace nongli::cli

namespace nongli::cli {

CivilDate TodayCivilDate() { return CivilDateOf(sys_days{TodayDate()}); }

}  // namespace nongli::cli
