#include "cli/json_writer.h"

#include <string>

#include <nongli/cycle.h>
#include <nongli/names.h>

namespace nongli::cli {

std::string JsonText(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void WriteJson(const nlohmann::ordered_json& value, Output& out) {
  out.Raw(JsonText(value));
  out.Raw("\n");
}

bool Translating(const CalendarTexts& texts) { return texts.voice().language().Script != Script::Simplified; }

void AddTranslation(nlohmann::ordered_json& object, const CalendarTexts& texts, const std::vector<TextField>& fields) {
  if (!Translating(texts) || fields.empty()) return;
  nlohmann::ordered_json translated = nlohmann::ordered_json::object();
  for (const TextField& field : fields) translated[field.Key] = field.Translated;
  object[LanguageTag(texts.voice().language())] = std::move(translated);
}

nlohmann::ordered_json LunarJson(const LunarDate& date, const CalendarTexts& texts) {
  const Names chinese;
  const int branch = CycleOfYear(date.Year).Branch();
  nlohmann::ordered_json json = {{"year", date.Year},
                                 {"cyclicYear", chinese.CyclicYear(date.Year)},
                                 {"zodiac", chinese.Animal(branch).value()},
                                 {"month", date.Month},
                                 {"leap", date.Leap},
                                 {"day", date.Day},
                                 {"monthDays", date.MonthDays},
                                 {"text", chinese.LunarDateText(date)}};
  // Only when there is another language: convert writes this for every line.
  if (Translating(texts)) {
    AddTranslation(json, texts,
                   {{"cyclicYear", texts.CyclicYear(date.Year)},
                    {"zodiac", texts.Name().Animal(branch).value()},
                    {"text", texts.LunarDate(date)}});
  }
  return json;
}

nlohmann::ordered_json ConvertedJson(const std::string& input, const CivilDate& date, const LunarDate& lunar,
                                     const CalendarTexts& texts) {
  return {{"input", input}, {"date", IsoDateText(date)}, {"lunar", LunarJson(lunar, texts)}};
}

}  // namespace nongli::cli
