/*
 * Runs handlers and turns an escaping exception into one message for a reporter; the modal box has
 * the signature of such a reporter.
 */
#include "ui/error_report.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace nongli {

void ShowErrorBox(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

void RunReported(const std::function<void()>& handler, const ErrorReporter& report) {
  QString message;
  try {
    handler();
    return;
  } catch (const std::exception& e) {
    message = QString::fromUtf8(e.what());
  } catch (...) {
    message = QStringLiteral("Unknown error");
  }
  // Reached only after an exception; an empty reporter drops the message silently.
  if (report) report(message);
}

}  // namespace nongli
