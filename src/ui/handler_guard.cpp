#include "ui/handler_guard.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <typeinfo>

#include "rtl/encoding.h"

namespace nongli {
namespace {

void ShowErrorBox(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                  QString::fromStdString(message), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

ErrorReporter& Reporter() {
  static ErrorReporter reporter = ShowErrorBox;
  return reporter;
}

// Our routines raise messages in GB2312 when they quote a Chinese text; anything that
// is no valid GB2312 is shown as it stands.
std::string MessageText(const char* what) {
  try {
    return GbToUtf8(what);
  } catch (...) {
    return what;
  }
}

}  // namespace

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
  ErrorReporter previous = std::move(Reporter());
  Reporter() = std::move(reporter);
  return previous;
}

void RunHandler(const std::function<void()>& handler) {
  std::string message;
  try {
    handler();
    return;
  } catch (const std::bad_cast&) {
    message = "Invalid class typecast";
  } catch (const std::exception& e) {
    message = MessageText(e.what());
  } catch (...) {
    message = "Unknown error";
  }
  if (Reporter()) Reporter()(message);
}

}  // namespace nongli
