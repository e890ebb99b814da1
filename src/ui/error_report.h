// How the windows tell the user about an error that escaped one of their handlers.
#pragma once

#include <QString>
#include <functional>

namespace nongli {

using ErrorReporter = std::function<void(const QString& message)>;

// A modal error box over the active window, titled with the program's name.
void ShowErrorBox(const QString& message);

// Runs a handler; an error escaping it goes to the reporter, and whatever the handler had
// done before stays done.
void RunReported(const std::function<void()>& handler, const ErrorReporter& report);

}  // namespace nongli
