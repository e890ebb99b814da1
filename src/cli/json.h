// The month model and the day facts as JSON (UTF-8, as JSON is), for scripts and widgets.
#pragma once

#include <string>
#include <vector>

#include "cli/day_facts.h"
#include "lunar/month_view.h"

namespace nongli::cli {

// {"year":2024,"month":2,"selectedDay":10,"festival":"春节","days":[{"day":1,"position":5,...}]}
std::string MonthJson(const MonthView& view);
std::string MonthsJson(const std::vector<MonthView>& views);  // an array of months
std::string FactsJson(const DayFacts& facts);

}  // namespace nongli::cli
