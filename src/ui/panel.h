// A plain panel filled with its colour, without border: the parent of the window's controls.
#pragma once

#include "ui/colors.h"
#include "ui/component.h"

namespace nongli {

class TPanel : public TControl {
 public:
  explicit TPanel(TComponent* owner);
  TColor Color() const { return color_; }
  void SetColor(TColor c);

 private:
  TColor color_ = clBtnFace;
};

}  // namespace nongli
