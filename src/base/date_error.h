// The error of a date that does not exist or lies outside the range that takes it.
#pragma once

#include <stdexcept>

namespace nongli {

class DateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace nongli
