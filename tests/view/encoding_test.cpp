#include "view/encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace nongli {
namespace {

TEST(Encoding, ChineseIsTwoGb2312BytesPerCharacter) {
  EXPECT_EQ(Utf8ToGb2312("甲辰"), "\xBC\xD7\xB3\xBD");
  EXPECT_EQ(Utf8ToGb2312("戌"), "\xD0\xE7");
  EXPECT_EQ(Utf8ToGb2312("廿"), "\xD8\xA5");
  EXPECT_EQ(Utf8ToGb2312("2024-02-04 16:26:53\r\n"), "2024-02-04 16:26:53\r\n");
  EXPECT_EQ(Gb2312ToUtf8(Utf8ToGb2312("癸卯年闰二月廿")), "癸卯年闰二月廿");
  EXPECT_EQ(Gb2312ToUtf8("\xBC\xD7\xB3\xBD"), "甲辰");
  EXPECT_EQ(Utf8ToGb2312(""), "");
  EXPECT_EQ(Gb2312ToUtf8(""), "");
}

TEST(Encoding, LongTextsConvertWhole) {
  std::string utf8;
  for (int i = 0; i < 5000; ++i) utf8 += "节气的阳历时间\r\n";
  const std::string gb = Utf8ToGb2312(utf8);
  EXPECT_EQ(gb.size(), 5000u * (7 * 2 + 2));
  EXPECT_EQ(Gb2312ToUtf8(gb), utf8);
}

TEST(Encoding, InvalidBytesRaiseNamingWhereTheyStart) {
  try {
    Utf8ToGb2312("ab\xFF\xFE");
    ADD_FAILURE() << "invalid UTF-8 was accepted";
  } catch (const EncodingError& e) {
    EXPECT_NE(std::string(e.what()).find("UTF-8 at byte 2"), std::string::npos) << e.what();
  }
  try {
    Gb2312ToUtf8("\xBC\xD7\xB0");  // a lead byte without its trail
    ADD_FAILURE() << "a cut GB2312 text was accepted";
  } catch (const EncodingError& e) {
    EXPECT_NE(std::string(e.what()).find("GB2312 at byte 2"), std::string::npos) << e.what();
  }
}

// One converter serves many texts, also after a text it refused.
TEST(TextConverter, KeepsConvertingAfterEachText) {
  TextConverter toGb(TextEncoding::Utf8, TextEncoding::Gb2312);
  TextConverter toUtf8(TextEncoding::Gb2312, TextEncoding::Utf8);
  for (const char* text : {"甲辰龙", "", "闰四月", "2024年24节气时辰表：", "三十"}) {
    const std::string gb = toGb.Convert(text);
    EXPECT_EQ(gb, Utf8ToGb2312(text)) << text;
    EXPECT_EQ(toUtf8.Convert(gb), text) << text;
  }
  EXPECT_THROW(toGb.Convert("\xE7\x94"), EncodingError);
  EXPECT_EQ(toGb.Convert("冬月"), Utf8ToGb2312("冬月"));
  EXPECT_THROW(toUtf8.Convert("\xB0"), EncodingError);
  EXPECT_EQ(toUtf8.Convert("\xBC\xD7"), "甲");
}

// Each charset holds what it holds, and says which character it lacks: GB2312 no Traditional
// 龍 (which GBK and GB18030 have), Big5 no Simplified 龙.
TEST(TextConverter, NamesTheCharacterACharsetLacks) {
  const struct {
    TextEncoding To;
    const char* Text;
    const char* Missing;  // "" when the charset holds every character
  } cases[] = {
      {TextEncoding::Gb2312, "甲辰龙", ""},      {TextEncoding::Gb2312, "甲辰龍", "龍"},
      {TextEncoding::Gbk, "甲辰龍", ""},         {TextEncoding::Gb18030, "甲辰龍𬌗", ""},
      {TextEncoding::Big5, "甲辰龍", ""},        {TextEncoding::Big5, "甲辰龙年", "龙"},
      {TextEncoding::Gbk, "甲辰𬌗", "𬌗"},
  };
  for (const auto& c : cases) {
    TextConverter converter(TextEncoding::Utf8, c.To);
    EXPECT_EQ(converter.FirstUnconvertible(c.Text), c.Missing) << EncodingName(c.To) << " " << c.Text;
    if (*c.Missing != 0) {
      EXPECT_THROW(converter.Convert(c.Text), EncodingError) << c.Text;
    }
  }
  // A message shows what its charset lacks instead of dropping it.
  TextConverter toGb(TextEncoding::Utf8, TextEncoding::Gb2312);
  EXPECT_EQ(toGb.ConvertShowingMissing("甲辰龍年"), Utf8ToGb2312("甲辰") + "<U+9F8D>" + Utf8ToGb2312("年"));
  EXPECT_EQ(CodePointHex("A"), "0041");
  EXPECT_EQ(CodePointHex("𬌗"), "2C317");
}

}  // namespace
}  // namespace nongli
