#include "cli/json.h"

#include <cstdio>

namespace nongli::cli {
namespace {

// A JSON string of a UTF-8 text.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Hex(uint32_t color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
  return std::string("\"") + text + "\"";
}

std::string Field(const char* name, const std::string& json) { return std::string("\"") + name + "\": " + json; }

std::string OptionalText(const std::optional<std::string>& text) { return text ? Quoted(*text) : "null"; }

}  // namespace

std::string MonthJson(const MonthView& view) {
  std::string out = "{" + Field("year", std::to_string(view.Year)) + ", " + Field("month", std::to_string(view.Month)) +
                    ", " + Field("selectedDay", std::to_string(view.Day)) + ", " +
                    Field("festival", OptionalText(view.Festival)) + ", \"days\": [";
  bool first = true;
  for (int k = 1; k <= GridPositions; ++k) {
    const MonthCell& cell = view.Cells[static_cast<std::size_t>(k)];
    if (!cell.Visible) continue;
    out += first ? "\n  " : ",\n  ";
    first = false;
    out += "{" + Field("day", std::to_string(cell.Day)) + ", " + Field("position", std::to_string(k)) + ", " +
           Field("text", Quoted(cell.LunarText)) + ", " + Field("dayColor", std::to_string(cell.DayColor)) + ", " +
           Field("textColor", std::to_string(cell.LunarColor)) + ", " + Field("dayHex", Hex(cell.DayColor)) + ", " +
           Field("textHex", Hex(cell.LunarColor)) + "}";
  }
  return out + (first ? "]}" : "\n]}");
}

std::string MonthsJson(const std::vector<MonthView>& views) {
  std::string out = "[";
  for (size_t i = 0; i < views.size(); ++i) out += (i == 0 ? "" : ",\n") + MonthJson(views[i]);
  return out + "]";
}

std::string FactsJson(const DayFacts& facts) {
  return "{" + Field("date", Quoted(IsoDateText(facts.Date))) + ", " +
         Field("lunarYear", std::to_string(facts.Lunar.Year)) + ", " +
         Field("lunarMonthName", Quoted(LunarMonthName(facts.Lunar.Month, facts.Lunar.Leap))) + ", " +
         Field("lunarDay", Quoted(LunarDayName(facts.Lunar.Day))) + ", " +
         Field("lunarDateText", Quoted(facts.LunarDateText)) + ", " + Field("zodiacYearText", Quoted(facts.ZodiacText)) +
         ", " + Field("starSign", Quoted(facts.StarSign)) + ", " + Field("festival", OptionalText(facts.Festival)) + "}";
}

std::string FactsJson(const DayFacts& facts, const Pillars& pillars) {
  std::string json = FactsJson(facts);
  json.pop_back();  // the closing brace
  json += ", " + Field("ganzhi", "{" + Field("year", Quoted(pillars.Year)) + ", " + Field("month", Quoted(pillars.Month)) +
                                     ", " + Field("day", Quoted(pillars.Day)) +
                                     (pillars.Hour ? ", " + Field("hour", Quoted(*pillars.Hour)) : std::string()) + "}");
  return json + "}";
}

}  // namespace nongli::cli
