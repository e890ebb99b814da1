// nongli convert: lunar date texts of dates given as arguments or read line by line.
#pragma once

#include <string>
#include <vector>

#include "cli/output.h"

namespace nongli::cli {

// One text per date. Every date is checked before anything is written (UsageError).
int ConvertArguments(const std::vector<std::string>& dates, Output& out);

// Reads dates from fd until its end and writes "date<TAB>text" per good line as soon as a
// chunk is read; bad lines go to standard error with their number. Status 1 if any was bad.
int ConvertStream(int fd, Output& out);

}  // namespace nongli::cli
