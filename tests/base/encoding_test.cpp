#include "rtl/encoding.h"

#include <gtest/gtest.h>

#include "rtl/errors.h"

namespace nongli {
namespace {

TEST(Encoding, ChineseIsTwoGb2312BytesPerCharacter) {
  EXPECT_EQ(Utf8ToGb("甲辰"), "\xBC\xD7\xB3\xBD");
  EXPECT_EQ(Utf8ToGb("戍").size(), 2u);
  EXPECT_EQ(Utf8ToGb("廿").size(), 2u);
  EXPECT_EQ(Utf8ToGb("2024-02-04 16:26:53"), "2024-02-04 16:26:53");
  EXPECT_EQ(GbToUtf8(Utf8ToGb("癸卯年闰二月廿")), "癸卯年闰二月廿");
  EXPECT_EQ(Utf8ToGb(""), "");
}

TEST(Encoding, LongTextsConvertWhole) {
  std::string utf8;
  for (int i = 0; i < 5000; ++i) utf8 += "节气的阳历时间\r\n";
  EXPECT_EQ(GbToUtf8(Utf8ToGb(utf8)), utf8);
}

TEST(Encoding, InvalidBytesRaise) {
  EXPECT_THROW(Utf8ToGb("\xFF\xFE"), EConvertError);
  EXPECT_THROW(GbToUtf8("\xB0"), EConvertError);  // a lead byte without its trail
}

}  // namespace
}  // namespace nongli
