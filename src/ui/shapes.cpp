#include "ui/shapes.h"

#include <QPainter>

namespace nongli {

OutlinedBox::OutlinedBox(QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent), fill_(fill), outline_(outline) {}

void OutlinedBox::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  painter.setPen(QPen(outline_, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, 0, width() - 1, height() - 1);
}

SunkenRule::SunkenRule(QWidget* parent) : QWidget(parent) {}

void SunkenRule::paintEvent(QPaintEvent*) {
  const int w = width(), h = height();
  if (w <= 0 || h < 2) return;
  QPainter painter(this);
  // The classic Windows shadow and highlight colours.
  painter.setPen(QColor(160, 160, 160));
  painter.drawLine(0, h - 2, w - 1, h - 2);
  painter.setPen(QColor(255, 255, 255));
  painter.drawLine(0, h - 1, w - 1, h - 1);
}

}  // namespace nongli
