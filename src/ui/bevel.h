// A sunken rule along the bottom edge of its rectangle.
#pragma once

#include "ui/component.h"

namespace nongli {

class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* owner) : TGraphicControl(owner) {}

 protected:
  void Paint(QPainter& painter) override;
};

}  // namespace nongli
