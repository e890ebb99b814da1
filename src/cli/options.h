// The command line, read GNU style: options anywhere before "--", a lone "-" and dates
// such as -100-03-05 (100 BC) taken as arguments.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/output.h"
#include "cli/terminal.h"

namespace nongli::cli {

enum class Command { Month, Convert, Info, Terms, Help, Version };

struct Options {
  Command Action = Command::Month;
  std::vector<std::string> Arguments;  // positional arguments after the command word
  std::optional<std::string> Date;     // -d, --date
  bool Json = false;
  bool Raw = false;
  ColorMode Color = ColorMode::Auto;
  std::optional<TextEncoding> Encoding;  // --encoding; the locale decides when unset
};

// Raises UsageError for unknown options, missing values and options the command does not take.
Options ParseOptions(int argc, char** argv);

}  // namespace nongli::cli
