#include "ui/panel.h"

#include <QPalette>

namespace nongli {

TPanel::TPanel(TComponent* owner) : TControl(owner, new QWidget) {
  Widget()->setAutoFillBackground(true);
  SetColor(color_);
}

void TPanel::SetColor(TColor c) {
  color_ = c;
  QPalette p = Widget()->palette();
  p.setColor(QPalette::Window, ToQColor(c));
  Widget()->setPalette(p);
}

}  // namespace nongli
