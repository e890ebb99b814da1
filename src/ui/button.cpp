/*
 * Turns a Qt button's clicked signal into OnClick, which is looked up at click time so handlers
 * can be assigned after construction.
 */
#include "ui/button.h"

#include "ui/gb_text.h"
#include "ui/handler_guard.h"

namespace nongli {

TButton::TButton(TComponent* owner) : TWinControl(owner, new QPushButton) {
  QObject::connect(Button(), &QPushButton::clicked, Button(), [this] {
    if (OnClick) RunHandler([this] { OnClick(this); });
  });
}

void TButton::SetCaption(const std::string& gb) {
  caption_ = gb;
  Button()->setText(GbToQString(gb));
}

}  // namespace nongli
