// The JSON writer on texts that need escaping, read back with a real JSON parser.
#include "cli/json.h"
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>


namespace nongli::cli {
namespace {

// Quote, backslash, newline, tab, another control character, DEL and Chinese text.
const std::string Awkward = "引号\"反斜杠\\换行\n制表\t响铃\x07删除\x7f末";

MonthView HandBuiltMonth() {
  MonthView view;
  view.Year = 2024;
  view.Month = 2;
  view.Day = 10;
  view.Festival = Awkward;
  MonthCell& cell = view.Cells[5];
  cell.Visible = true;
  cell.Day = 1;
  cell.DayText = "1";
  cell.LunarText = Awkward;
  cell.DayColor = ColorRed;
  cell.LunarColor = ColorReport;
  return view;
}

TEST(Json, MonthTextsNeedingEscapesReadBackUnchanged) {
  const Context context;
  const nlohmann::json month = nlohmann::json::parse(MonthJson(HandBuiltMonth(), true, context).dump());
  EXPECT_EQ(month["festival"], Awkward);
  ASSERT_EQ(month["days"].size(), 1u);
  EXPECT_EQ(month["days"][0]["text"], Awkward);
  EXPECT_EQ(month["days"][0]["position"], 5);
  EXPECT_EQ(month["days"][0]["textColor"], ColorReport);
  EXPECT_EQ(month["days"][0]["textHex"], "#5353ff");

  // As the program writes it.
  std::string written;
  Output out(written, TextEncoding::Utf8);
  WriteJson(MonthJson(HandBuiltMonth(), true, context), out);
  out.Flush();
  EXPECT_EQ(nlohmann::json::parse(written)["days"][0]["text"], Awkward);
}

TEST(Json, FactsTextsNeedingEscapesReadBackUnchanged) {
  DayFacts facts;
  facts.Date = {2024, 2, 10};
  facts.Lunar = {2024, 4, true, 20, 29};
  facts.LunarDateText = "\\";
  facts.ZodiacText = "\n";
  facts.StarSign = Awkward;
  facts.Festival = Awkward;
  const Context context;
  const nlohmann::json json = nlohmann::json::parse(FactsJson(facts, std::nullopt, context).dump());
  EXPECT_EQ(json["date"], "2024-02-10");
  EXPECT_EQ(json["lunarYear"], 2024);
  EXPECT_EQ(json["lunarMonthName"], "闰四月");
  EXPECT_EQ(json["lunarDay"], "廿");
  EXPECT_EQ(json["lunarDateText"], "\\");
  EXPECT_EQ(json["zodiacYearText"], "\n");
  EXPECT_EQ(json["starSign"], Awkward);
  EXPECT_EQ(json["festival"], Awkward);

  facts.Festival.reset();
  EXPECT_TRUE(nlohmann::json::parse(FactsJson(facts, std::nullopt, context).dump())["festival"].is_null());
}

}  // namespace
}  // namespace nongli::cli
