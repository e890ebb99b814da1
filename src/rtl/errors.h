// The one error type of our date and text routines: a text that is no number,
// a date that does not exist, a value outside the supported range.
#pragma once

#include <stdexcept>
#include <string>

namespace nongli {

class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace nongli
