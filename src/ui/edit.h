// The one-line edit box; its text is GB2312 like every other text of the window.
#pragma once

#include <QLineEdit>
#include <string>

#include "ui/component.h"

namespace nongli {

class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* owner) : TWinControl(owner, new QLineEdit) {}
  std::string Text() const;
  void SetText(const std::string& gb);
  QLineEdit* LineEdit() const { return static_cast<QLineEdit*>(Widget()); }
};

}  // namespace nongli
