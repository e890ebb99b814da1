#include "ui/bevel.h"

#include <QPainter>

#include "ui/colors.h"

namespace nongli {

void TBevel::Paint(QPainter& painter) {
  // Lowered: the shadow line above the highlight line.
  const int w = Width(), h = Height();
  if (w <= 0 || h < 2) return;
  painter.setPen(ToQColor(clBtnShadow));
  painter.drawLine(0, h - 2, w - 1, h - 2);
  painter.setPen(ToQColor(clBtnHighlight));
  painter.drawLine(0, h - 1, w - 1, h - 1);
}

}  // namespace nongli
