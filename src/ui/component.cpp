#include "ui/component.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "ui/colors.h"
#include "ui/handler_guard.h"
#include "ui/menu.h"

namespace nongli {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  // Last created first, so cells go before the panel they lie on.
  while (!components_.empty()) {
    TComponent* c = components_.back();
    components_.pop_back();
    c->owner_ = nullptr;
    delete c;
  }
  if (owner_) {
    auto& list = owner_->components_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* c : components_)
    if (c->Name == name) return c;
  return nullptr;
}

TControl::TControl(TComponent* owner, QWidget* widget) : TComponent(owner), widget_(widget) {
  widget_->hide();
}

TControl::~TControl() { delete widget_.data(); }

void TControl::SetParent(TControl* parent) {
  parent_ = parent;
  if (!widget_) return;
  widget_->setParent(parent ? parent->Widget() : nullptr);
  widget_->setGeometry(left_, top_, width_, height_);
  if (parent) {
    widget_->raise();
    widget_->setVisible(visible_);
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (widget_) widget_->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  if (widget_ && parent_) widget_->setVisible(visible);
}

void TControl::Invalidate() {
  if (widget_) widget_->update();
}

void TControl::MousePress(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft) leftPressed_ = true;
  if (OnMouseDown) RunHandler([&] { OnMouseDown(this, button, shift, x, y); });
}

void TControl::MouseRelease(TMouseButton button, int x, int y, QPoint globalPos) {
  if (button == TMouseButton::mbLeft) {
    const bool click = leftPressed_ && x >= 0 && y >= 0 && x < width_ && y < height_;
    leftPressed_ = false;
    if (click && OnClick) RunHandler([&] { OnClick(this); });
  } else if (button == TMouseButton::mbRight && PopupMenu) {
    PopupMenu->Popup(globalPos.x(), globalPos.y());
  }
}

namespace {

bool ToButton(Qt::MouseButton b, TMouseButton& out) {
  switch (b) {
    case Qt::LeftButton: out = TMouseButton::mbLeft; return true;
    case Qt::RightButton: out = TMouseButton::mbRight; return true;
    case Qt::MiddleButton: out = TMouseButton::mbMiddle; return true;
    default: return false;
  }
}

TShiftState ToShift(const QMouseEvent* e) {
  TShiftState s = 0;
  if (e->modifiers() & Qt::ShiftModifier) s |= ssShift;
  if (e->modifiers() & Qt::AltModifier) s |= ssAlt;
  if (e->modifiers() & Qt::ControlModifier) s |= ssCtrl;
  if (e->buttons() & Qt::LeftButton) s |= ssLeft;
  if (e->buttons() & Qt::RightButton) s |= ssRight;
  if (e->buttons() & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

}  // namespace

// The window-system side of a graphic control. Mouse events are always taken, so the
// topmost control at a point receives them and nothing underneath does.
class GraphicSurface : public QWidget {
 public:
  explicit GraphicSurface(TGraphicControl* owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    owner_->Paint(painter);
  }
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    TMouseButton b;
    if (!ToButton(e->button(), b)) return;
    const QPoint p = e->position().toPoint();
    owner_->MousePress(b, ToShift(e), p.x(), p.y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    e->accept();
    TMouseButton b;
    if (!ToButton(e->button(), b)) return;
    const QPoint p = e->position().toPoint();
    owner_->MouseRelease(b, p.x(), p.y(), e->globalPosition().toPoint());
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }

 private:
  TGraphicControl* owner_;
};

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner, new GraphicSurface(this)) {}

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget) { SetFont(font_); }

void TWinControl::SetFont(const TFont& font) {
  font_ = font;
  Widget()->setFont(ToQFont(font));
  QPalette p = Widget()->palette();
  p.setColor(QPalette::Text, ToQColor(font.Color));
  p.setColor(QPalette::WindowText, ToQColor(font.Color));
  p.setColor(QPalette::ButtonText, ToQColor(font.Color));
  Widget()->setPalette(p);
}

}  // namespace nongli
