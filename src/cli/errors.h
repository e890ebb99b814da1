// How the terminal program ends early: a usage error (status 2), a failed write (status 1),
// or a reader that went away (quiet end).
#pragma once

#include <stdexcept>
#include <string>

namespace nongli::cli {

// Bad command line or bad input named on it. ShowUsage adds the usage line.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message, bool showUsage = false)
      : std::runtime_error(message), ShowUsage(showUsage) {}
  bool ShowUsage;
};

// Standard output could not be written (full disk, I/O error).
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Standard output is a pipe whose reader has closed it: stop without a word.
class ReaderGone : public std::exception {
 public:
  const char* what() const noexcept override { return "reader closed the pipe"; }
};

}  // namespace nongli::cli
