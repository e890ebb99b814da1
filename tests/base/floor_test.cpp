#include "rtl/text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace nongli {
namespace {

TEST(Floor, RoundsDownAndSaturatesOutsideThirtyTwoBits) {
  struct Case {
    long double x;
    int32_t expected;
  } cases[] = {
      {2.7L, 2},
      {-2.7L, -3},
      {-2.0L, -2},
      {0.0L, 0},
      {-0.0L, 0},
      {2147483647.9L, INT32_MAX},
      {-2147483648.0L, INT32_MIN},
      {-2147483648.5L, INT32_MIN},
      {2147483648.0L, INT32_MAX},
      {1e300L, INT32_MAX},
      {-1e300L, INT32_MIN},
      {LDBL_MAX, INT32_MAX},
      {-LDBL_MAX, INT32_MIN},
      {std::numeric_limits<long double>::infinity(), INT32_MAX},
      {std::numeric_limits<long double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Floor(c.x), c.expected) << static_cast<double>(c.x);
}

TEST(FloatToStr, WholeNumbersArePlainDigits) {
  EXPECT_EQ(FloatToStr(2024), "2024");
  EXPECT_EQ(FloatToStr(-3), "-3");
  EXPECT_EQ(FloatToStr(0), "0");
  EXPECT_EQ(FloatToStr(-0.0), "0");
  EXPECT_EQ(FloatToStr(9), "9");
  EXPECT_EQ(FloatToStr(60), "60");
  EXPECT_EQ(FloatToStr(2.5), "2.5");
}

TEST(StrToInt, ReadsDecimalNumbers) {
  EXPECT_EQ(StrToInt("2024"), 2024);
  EXPECT_EQ(StrToInt(" -12 "), -12);
  EXPECT_EQ(StrToInt("+7"), 7);
  EXPECT_EQ(StrToInt("2147483647"), INT32_MAX);
  EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
}

TEST(StrToInt, TextThatIsNoNumberRaisesNamingIt) {
  for (const char* bad : {"", " ", "abc", "12a", "1 2", "-", "2147483648", "99999999999999999999", "0x10"}) {
    try {
      StrToInt(bad);
      ADD_FAILURE() << "'" << bad << "' was accepted";
    } catch (const EConvertError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("'") + bad + "'"), std::string::npos) << e.what();
    }
  }
}

TEST(IntToStr, Decimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
}

}  // namespace
}  // namespace nongli
