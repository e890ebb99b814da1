// The month model and the facts of a day as JSON, for scripts and widgets.
#pragma once

#include <string>
#include <vector>

#include "lunar/day_facts.h"
#include "lunar/ganzhi.h"
#include "lunar/month_view.h"

namespace nongli::cli {

// {"year": 2024, "month": 2, "selectedDay": 10, "festival": "春节", "days": [{"day": 1, "position": 5, ...}]}
std::string MonthJson(const MonthView& view);
std::string MonthsJson(const std::vector<MonthView>& views);  // an array of months
std::string FactsJson(const DayFacts& facts);
// With the pillars as "ganzhi": {"year": "甲辰", "month": "丙寅", "day": "戊戌", "hour": "庚申"}.
std::string FactsJson(const DayFacts& facts, const Pillars& pillars);

}  // namespace nongli::cli
