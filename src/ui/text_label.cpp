#include "ui/text_label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace nongli {

TextLabel::TextLabel(QWidget* parent) : QWidget(parent) {}

void TextLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  fitToText();
  update();
}

void TextLabel::setTextColor(QColor color) {
  if (color == textColor_) return;
  textColor_ = color;
  update();
}

void TextLabel::setBackground(std::optional<QColor> color) {
  background_ = color;
  update();
}

void TextLabel::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void TextLabel::setFitToText(bool fit) {
  fit_ = fit;
  fitToText();
}

void TextLabel::fitToText() {
  if (!fit_) return;
  const QFontMetrics metrics(font());
  const QStringList lines = text_.split(QLatin1Char('\n'));
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  resize(width, metrics.height() * int(lines.size()));
}

void TextLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_) painter.fillRect(rect(), *background_);
  painter.setPen(textColor_);
  painter.drawText(rect(), int(alignment_), text_);
}

void TextLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) fitToText();
  QWidget::changeEvent(event);
}

void TextLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const Qt::MouseButton button = event->button();
  if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton) return;
  if (button == Qt::LeftButton) leftPressed_ = true;
  emit pressed(button);
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) {
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click) emit clicked();
  } else if (event->button() == Qt::RightButton) {
    emit menuRequested(event->globalPosition().toPoint());
  }
}

// The second press of a double click is a press like the first.
void TextLabel::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace nongli
