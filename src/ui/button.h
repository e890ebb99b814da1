// A push button with a GB2312 caption; a click (mouse or keyboard) raises OnClick.
#pragma once

#include <QPushButton>
#include <string>

#include "ui/component.h"

namespace nongli {

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& gb);
  QPushButton* Button() const { return static_cast<QPushButton*>(Widget()); }

 private:
  std::string caption_;
};

}  // namespace nongli
