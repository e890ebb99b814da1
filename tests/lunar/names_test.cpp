#include "lunar/names.h"

#include <gtest/gtest.h>

#include "gb_text.h"

namespace nongli {
namespace {

using testing_gb::Readable;

TEST(Names, EntriesThatIndexRulesRestOn) {
  EXPECT_GB(StemNames()[0], "癸");
  EXPECT_GB(StemNames()[1], "甲");
  EXPECT_GB(BranchNames()[0], "亥");
  EXPECT_GB(BranchNames()[1], "子");
  EXPECT_GB(BranchNames()[11], "戍");
  EXPECT_GB(AnimalNames()[0], "猪");
  EXPECT_GB(AnimalNames()[5], "龙");
  EXPECT_GB(LunarDayNames()[0], "初一");
  EXPECT_GB(LunarDayNames()[19], "廿");
  EXPECT_GB(LunarDayNames()[20], "廿一");
  EXPECT_GB(LunarDayNames()[29], "三十");
  EXPECT_GB(LunarMonthNames()[0], "正");
  EXPECT_GB(LunarMonthNames()[10], "冬");
  EXPECT_GB(LunarMonthNames()[11], "腊");
  EXPECT_GB(SolarTermNames()[0], "春分");
  EXPECT_GB(SolarTermNames()[17], "大雪");
  EXPECT_GB(SolarTermNames()[18], "冬至");
  EXPECT_GB(SolarTermNames()[21], "立春");
}

TEST(Names, AreGb2312BytesNotUtf8) {
  // 戍 is CA F9 and 廿 is D8 A5 in GB2312.
  EXPECT_EQ(BranchNames()[11], "\xCA\xF9");
  EXPECT_EQ(LunarDayNames()[19], "\xD8\xA5");
}

// Byte lengths are an interface: the report and the month view cut texts by byte position.
TEST(Names, EveryCharacterIsOneDoubleByteGb2312Character) {
  // oneCharAt: the single entry with one character (廿), or -1.
  const auto check = [](const auto& table, std::size_t chars, const char* name, int oneCharAt = -1) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      const std::string& text = table[i];
      const std::size_t expected = static_cast<int>(i) == oneCharAt ? 1 : chars;
      EXPECT_EQ(text.size(), 2 * expected) << name << "[" << i << "] " << Readable(text);
      for (unsigned char c : text) EXPECT_TRUE(c >= 0xA1 && c <= 0xFE) << name << "[" << i << "] " << Readable(text);
    }
  };
  check(StemNames(), 1, "StemNames");
  check(BranchNames(), 1, "BranchNames");
  check(AnimalNames(), 1, "AnimalNames");
  check(LunarDayNames(), 2, "LunarDayNames", 19);
  check(LunarMonthNames(), 1, "LunarMonthNames");
  check(SolarTermNames(), 2, "SolarTermNames");
}

}  // namespace
}  // namespace nongli
