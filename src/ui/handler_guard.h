// Every event handler runs through RunHandler: an error escaping it is reported in a
// message box and the program carries on with whatever the handler had done so far.
#pragma once

#include <functional>
#include <string>

namespace nongli {

// Shows the message (UTF-8) to the user; the default opens a modal error box.
using ErrorReporter = std::function<void(const std::string& utf8Message)>;

// Installs a reporter and returns the previous one; tests use it to capture messages.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

void RunHandler(const std::function<void()>& handler);

}  // namespace nongli
