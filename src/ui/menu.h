// Popup menus whose items and submenus are built at run time. Items are components of
// their owner; freeing an item frees its submenu items with it.
#pragma once

#include <QAction>
#include <QMenu>
#include <string>
#include <vector>

#include "ui/component.h"

namespace nongli {

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& gb);
  bool Enabled() const;
  void SetEnabled(bool enabled);

  // Appends an item to this item's submenu.
  void Add(TMenuItem* item);
  // Removes and frees every item of the submenu.
  void Clear();
  int Count() const { return int(items_.size()); }
  TMenuItem* Items(int i) const { return items_[size_t(i)]; }

  TNotifyEvent OnClick;

  QAction* Action() const { return action_; }
  QMenu* Submenu() const { return submenu_; }

 private:
  friend class TPopupMenu;
  std::string caption_;
  QAction* action_;
  QMenu* submenu_ = nullptr;  // created with the first subitem
  TMenuItem* parentItem_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TPopupMenu : public TComponent {
 public:
  explicit TPopupMenu(TComponent* owner);
  ~TPopupMenu() override;

  // The top-level items.
  TMenuItem& Items() { return *root_; }
  // Opens the menu with its top left corner at the screen point (x, y).
  void Popup(int x, int y);
  QMenu* Menu() const { return menu_; }

 private:
  QMenu* menu_;
  TMenuItem* root_;
};

}  // namespace nongli
