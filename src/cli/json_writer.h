// JSON through nlohmann-json: one document per line (JSON Lines where a command writes many),
// UTF-8, with any byte that is no UTF-8 replaced rather than failing.
#pragma once

#include <nlohmann/json.hpp>

#include "cli/output.h"
#include <nongli/date.h>
#include "cli/texts.h"
#include <nongli/lunar_date.h>

namespace nongli::cli {

void WriteJson(const nlohmann::ordered_json& value, Output& out);
// The same as text without the newline.
std::string JsonText(const nlohmann::ordered_json& value);

// A JSON array written element by element, so that a list of any length is never held whole:
// the same text as WriteJson of the whole array, "[a,b]" and the line's end.
class JsonArrayWriter {
 public:
  explicit JsonArrayWriter(Output& out) : out_(out) { out_.Raw("["); }
  void Add(const nlohmann::ordered_json& element) {
    if (!empty_) out_.Raw(",");
    empty_ = false;
    out_.Raw(JsonText(element));
  }
  void Finish() { out_.Raw("]\n"); }

 private:
  Output& out_;
  bool empty_ = true;
};

// {"year": 2024, "cyclicYear": "甲辰", "zodiac": "龙", "month": 1, "leap": false, "day": 1,
//  "monthDays": 29, "text": "甲辰年正月初一"}
nlohmann::ordered_json LunarJson(const LunarDate& date);

// {"input": "2024-02-10", "date": "2024-02-10", "lunar": {...}}: one line of convert, with the
// lunar date in English too when that is the language.
nlohmann::ordered_json ConvertedJson(const std::string& input, const CivilDate& date, const LunarDate& lunar,
                                     const CalendarTexts& texts);

}  // namespace nongli::cli
