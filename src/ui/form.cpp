#include "ui/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QShowEvent>

#include "ui/gb_text.h"
#include "ui/handler_guard.h"

namespace nongli {

class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm* form)
      : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
        form_(form) {}

 protected:
  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    if (!e->spontaneous() && form_->OnShow) RunHandler([this] { form_->OnShow(form_); });
  }
  void closeEvent(QCloseEvent* e) override {
    // Closing only hides the window; whoever owns the program decides whether it ends.
    e->accept();
    if (form_->OnClose) RunHandler([this] { form_->OnClose(form_); });
  }

 private:
  TForm* form_;
};

TForm::TForm() : TControl(nullptr, new FormWindow(this)) {
  QPalette p = Widget()->palette();
  p.setColor(QPalette::Window, ToQColor(clBtnFace));
  Widget()->setPalette(p);
  Widget()->setAutoFillBackground(true);
  Widget()->setFont(ToQFont(font_));
}

TForm::~TForm() {
  // Controls first, while the window they live in still exists.
  while (!Components().empty()) delete Components().back();
}

void TForm::SetCaption(const std::string& gb) {
  caption_ = gb;
  Widget()->setWindowTitle(GbToQString(gb));
}

void TForm::SetClientSize(int width, int height) { Widget()->setFixedSize(width, height); }

void TForm::SetPosition(int left, int top) { Widget()->move(left, top); }

int TForm::FormLeft() const { return Widget()->pos().x(); }
int TForm::FormTop() const { return Widget()->pos().y(); }

void TForm::Show() {
  Widget()->show();
  // Windowless rendering has no stacking of windows and says so on every call.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  Widget()->raise();
  Widget()->activateWindow();
}

void TForm::Close() { Widget()->close(); }

bool TForm::Showing() const { return Widget()->isVisible(); }

}  // namespace nongli
