// JSON through nlohmann-json: one document per line (JSON Lines where a command writes many),
// UTF-8, with any byte that is no UTF-8 replaced rather than failing.
#pragma once

#include <nlohmann/json.hpp>

#include "cli/output.h"
#include "lunar/lunar_date.h"

namespace nongli::cli {

void WriteJson(const nlohmann::ordered_json& value, Output& out);

// {"year": 2024, "cyclicYear": "甲辰", "zodiac": "龙", "month": 1, "leap": false, "day": 1,
//  "monthDays": 29, "text": "甲辰年正月初一"}
nlohmann::ordered_json LunarJson(const LunarDate& date);

}  // namespace nongli::cli
