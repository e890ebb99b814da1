// Test helpers: compare GB2312 engine texts with UTF-8 literals and show failures readably.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "astro/time.h"
#include "lunar/names.h"
#include "rtl/encoding.h"

namespace nongli::testing_gb {

// The readable form of an engine text; bytes that are no GB2312 are shown escaped.
inline std::string Readable(std::string_view gb) {
  try {
    return GbToUtf8(gb);
  } catch (...) {
    std::string out;
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : gb) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
    return out;
  }
}

inline ::testing::AssertionResult GbTextEq(const char* actualExpr, const char*, std::string_view actual,
                                           std::string_view expectedUtf8) {
  if (actual == Gb(expectedUtf8)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actualExpr << " is \"" << Readable(actual) << "\", expected \""
                                       << expectedUtf8 << "\"";
}

inline long double Jd(int year, int month, int day) { return CalendarToJulianDay(year, month, day); }

}  // namespace nongli::testing_gb

// EXPECT_GB(gbText, "UTF-8 literal")
#define EXPECT_GB(actual, expectedUtf8) EXPECT_PRED_FORMAT2(::nongli::testing_gb::GbTextEq, actual, expectedUtf8)
