// Compares a computed value with a figure quoted to a limited number of decimals: the value
// must round to the figure, i.e. lie within half a unit of its last quoted decimal.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace nongli::testing {

inline long double HalfLastDecimal(const std::string& figure) {
  const auto point = figure.find_first_of(".");
  const auto exponent = figure.find_first_of("eE");
  long double unit = 1;
  if (point != std::string::npos) {
    const auto end = exponent == std::string::npos ? figure.size() : exponent;
    unit = std::pow(10.0L, -static_cast<long double>(end - point - 1));
  }
  if (exponent != std::string::npos) unit *= std::pow(10.0L, std::strtold(figure.c_str() + exponent + 1, nullptr));
  return unit / 2;
}

inline ::testing::AssertionResult RoundsTo(long double value, const std::string& figure) {
  const long double quoted = std::strtold(figure.c_str(), nullptr);
  const long double quotedAsDouble = std::strtod(figure.c_str(), nullptr);
  const long double half = HalfLastDecimal(figure);
  // A figure quoted to a double's full width names that double: equality counts.
  if (std::fabs(value - quoted) <= half || value == quotedAsDouble) return ::testing::AssertionSuccess();
  char text[128];
  std::snprintf(text, sizeof text, "%.21Lg does not round to %s (off by %.3Lg, allowed %.3Lg)", value, figure.c_str(),
                value - quoted, half);
  return ::testing::AssertionFailure() << text;
}

}  // namespace nongli::testing
