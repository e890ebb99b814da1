#include "ui/memo.h"

#include "ui/gb_text.h"

namespace nongli {

TMemo::TMemo(TComponent* owner) : TWinControl(owner, new QPlainTextEdit) {
  Editor()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Editor()->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Editor()->setReadOnly(false);
}

void TMemo::Clear() { Editor()->clear(); }

void TMemo::LinesAdd(const std::string& gb) {
  QString text = GbToQString(gb);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  // appendPlainText starts a new paragraph, so the text of the box reads
  // previous + CR LF + text, and a text ending in CR LF leaves an empty line.
  Editor()->appendPlainText(text);
}

std::string TMemo::Text() const {
  QString text = Editor()->toPlainText();
  if (text.isEmpty()) return {};
  text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
  return QStringToGb(text) + "\r\n";
}

}  // namespace nongli
