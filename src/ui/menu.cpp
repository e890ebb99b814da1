#include "ui/menu.h"

#include <algorithm>

#include "ui/gb_text.h"
#include "ui/handler_guard.h"

namespace nongli {

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), action_(new QAction) {
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    if (OnClick) RunHandler([this] { OnClick(this); });
  });
}

TMenuItem::~TMenuItem() {
  Clear();
  if (parentItem_) {
    auto& siblings = parentItem_->items_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  delete action_;  // leaves every menu showing it
  delete submenu_;
}

void TMenuItem::SetCaption(const std::string& gb) {
  caption_ = gb;
  action_->setText(GbToQString(gb));
}

bool TMenuItem::Enabled() const { return action_->isEnabled(); }

void TMenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }

void TMenuItem::Add(TMenuItem* item) {
  if (!submenu_) {
    submenu_ = new QMenu;
    action_->setMenu(submenu_);
  }
  item->parentItem_ = this;
  items_.push_back(item);
  submenu_->addAction(item->action_);
}

void TMenuItem::Clear() {
  while (!items_.empty()) delete items_.back();
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), menu_(new QMenu), root_(new TMenuItem(nullptr)) {
  // The root's submenu is the popup itself.
  root_->submenu_ = menu_;
}

TPopupMenu::~TPopupMenu() {
  root_->Clear();
  root_->submenu_ = nullptr;
  delete root_;
  delete menu_;
}

void TPopupMenu::Popup(int x, int y) { menu_->popup(QPoint(x, y)); }

}  // namespace nongli
