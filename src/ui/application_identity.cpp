#include "ui/application_identity.h"

#include <QApplication>
#include <QString>

// Resources of a static library are registered by name, from the global namespace.
static void LoadIcons() { Q_INIT_RESOURCE(icons); }

namespace nongli {

QIcon ApplicationIcon() {
  LoadIcons();
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
  return icon;
}

void IdentifyApplication() {
  // No display name: Qt would append it to every window title, and the titles are the calendar's own.
  QApplication::setApplicationName(QString::fromLatin1(ApplicationId));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
  QApplication::setWindowIcon(ApplicationIcon());
}

}  // namespace nongli
