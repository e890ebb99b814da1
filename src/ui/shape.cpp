#include "ui/shape.h"

#include <QPainter>

namespace nongli {

void TShape::SetBrushColor(TColor c) {
  brush_ = c;
  Invalidate();
}

void TShape::SetPenColor(TColor c) {
  pen_ = c;
  Invalidate();
}

void TShape::Paint(QPainter& painter) {
  if (Width() <= 0 || Height() <= 0) return;
  painter.fillRect(0, 0, Width(), Height(), ToQColor(brush_));
  painter.setPen(QPen(ToQColor(pen_), 1));
  painter.setBrush(Qt::NoBrush);
  // The outline runs along the outermost pixels, inside the rectangle.
  painter.drawRect(0, 0, Width() - 1, Height() - 1);
}

}  // namespace nongli
